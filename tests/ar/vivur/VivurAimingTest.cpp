/*
 * Builds small aiming layouts from JSON, feeds them counts, positions and charges, and reads the
 * result back from the scene objects. The ammo gauge is driven both directly and by the
 * shared-state signal, while the reticle is read through its manager. The attack target needs no
 * layout, as its test checks arithmetic alone.
 */
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/aiming/AmmoGuageController.h"
#include "ar/vivur/aiming/AttackTarget.h"
#include "ar/vivur/aiming/ReticleController.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Image.h"
#include "tests/ar/vivur/VivurFightTest.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

// The tests depend on these numbers: the capacity of 9 is the divisor of the expected fill, and
// the waits of 2 and 1.1 seconds must outlast the duration of 1.
constexpr const char* GAUGE = R"({
  "RectTransform": {"size": [200, 40]},
  "AmmoGuageController": {"m_fillImage": "Fill", "m_maxAmmoCount": 9, "m_currentAmmoCount": 4, "m_duration": 1,
                          "m_popcornText": "Added", "m_popcornMotion": [[0, 1], [1, 1]], "m_popcornTranslation": [0, 75]},
  "children": {"Fill": {"RectTransform": {}, "Image": {}},
               "Added": {"RectTransform": {"size": [60, 30]}, "Label": {"text": ""}, "UITextView": {}}}
})";

// Object paths start at the layout's root, not at the component's own object, hence
// "Reticle/Crosshair". The centre anchor makes the anchored position count from the middle of the
// screen.
constexpr const char* RETICLE = R"({
  "Canvas": {}, "RectTransform": {},
  "children": {"Reticle": {"RectTransform": {"anchor": "Center", "size": [64, 64]},
                           "ReticleController": {"m_crosshair": "Reticle/Crosshair"},
                           "children": {"Crosshair": {"RectTransform": {}, "CanvasGroup": {}}}},
               "Ticks": {"TurretChargeIndicator": {"m_chargeTicks": ["Ticks/A", "Ticks/B", "Ticks/C"]},
                         "children": {"A": {}, "B": {}, "C": {}}}}
})";

class VivurAimingTest : public VivurFightTest {
protected:
    // Every call builds a separate copy of the layout. The search includes the root, where the
    // gauge sits, as well as the objects below it.
    template <class T>
    static Ref<T> Make(const char* json)
    {
        return Instantiate(Content::Parse<SceneObject>(json))->GetComponentInChildren<T>();
    }
};

TEST_F(VivurAimingTest, TheGaugeShowsTheSharedAmmoWithinItsCapacityAndRisesTheAmountAdded)
{
    const Ref<AmmoGuageController> gauge = Make<AmmoGuageController>(GAUGE);
    RunFrames(1);
    const auto fill = gauge->GetTransform().Find("Fill")->GetSceneObject().GetComponent<Engine::Image>();
    const auto added = gauge->GetTransform().Find("Added")->GetSceneObject().GetComponent<Nerin::UITextView>();
    EXPECT_EQ(gauge->CurrentAmmoCount(), 4) << "the layout's count";
    EXPECT_FALSE(gauge->IsAnimating()) << "the count it starts with is no refill";

    struct Case {
        int32_t value, shown;
    };
    // 12 is cut to 9 and fills the gauge, -3 is raised to 0, and 3 fills a third. The order
    // matters, because the last case leaves the count at 3 for the refills below.
    for (const Case& c : {Case{12, 9}, Case{-3, 0}, Case{3, 3}}) {
        gauge->SetAmmoCount(c.value);
        EXPECT_EQ(gauge->CurrentAmmoCount(), c.shown) << c.value;
        EXPECT_FLOAT_EQ(fill->FillAmount(), static_cast<float>(c.shown) / 9) << c.value;
    }
    // The step from 0 to 3 was itself a rise. It has to finish first, or its 3 would be added to
    // the sum expected next.
    RunSeconds(2);

    // Two refills during one rise show what both added.
    Bus().Fire(VivurCombatSessionDidUpdateSharedStateSignal{{.AmmoCount = 6}});
    // Ten frames keep the second refill inside the first one's rise. From 3 to 6 adds 3 and from 6
    // to 8 adds 2, so the text reads "+5" and not "+2".
    RunFrames(10);
    Bus().Fire(VivurCombatSessionDidUpdateSharedStateSignal{{.AmmoCount = 8}});
    EXPECT_EQ(added->GetText(), "+5");
    EXPECT_TRUE(gauge->IsAnimating());
    EXPECT_FLOAT_EQ(added->Alpha(), 1);
    RunSeconds(1.1);
    EXPECT_FALSE(gauge->IsAnimating());
    EXPECT_FLOAT_EQ(added->Alpha(), 0) << "the text fades when the rise is over";
    // The count drops from 8 to 2, and the old text stays in place, unseen at alpha 0.
    gauge->SetAmmoCount(2);
    EXPECT_FALSE(gauge->IsAnimating()) << "a fall shows no text";
    EXPECT_EQ(added->GetText(), "+5");
}

TEST_F(VivurAimingTest, TheReticlePointsOnlyWhileItShowsAndTheTicksShowTheCharges)
{
    const Ref<ReticleController> reticle = Make<ReticleController>(RETICLE);
    ReticleManager manager;
    EXPECT_FALSE(manager.ReticleScreenPosition()) << "no reticle";
    manager.SetReticle(reticle);
    RunFrames(1);
    // The position is set while the reticle is hidden and must be kept: the manager reports it as
    // soon as the reticle shows.
    reticle->SetReticleScreenPosition({300, 700});
    EXPECT_FALSE(manager.ReticleScreenPosition()) << "hidden";
    reticle->SetReticleIsVisible(true);
    ASSERT_TRUE(manager.ReticleScreenPosition());
    EXPECT_EQ(*manager.ReticleScreenPosition(), Vector2(300, 700));
    // The middle lies at (270, 480), so 300 - 270 = 30 and 700 - 480 = 220.
    EXPECT_EQ(Engine::RectTransform::Of(*reticle).AnchoredPosition(), Vector2(30, 220)) << "from the screen's middle";
    manager.UnsetReticle();
    EXPECT_FALSE(manager.ReticleScreenPosition());

    const Ref<TurretChargeIndicator> ticks = Make<TurretChargeIndicator>(RETICLE);
    RunFrames(1);
    // Ticks light up in the order the layout lists them, so two charges leave the third one
    // inactive.
    ticks->SetChargeCount(2);
    std::vector<bool> shown;
    for (const char* name : {"A", "B", "C"})
        shown.push_back(ticks->GetTransform().Find(name)->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
}

TEST_F(VivurAimingTest, AWeakPointsShareOfHealthMayGoBelowZeroAndIsZeroWithoutAMaximum)
{
    const Ref<AttackTarget> target = CreateComponent<AttackTarget>();
    EXPECT_FLOAT_EQ(target->GetHealthProportion(), 0) << "no weak point";
    // Dividing by this maximum would give no usable number, so the share has to be 0 instead.
    target->InitializeWeakPoint(2, 0);
    EXPECT_FLOAT_EQ(target->GetHealthProportion(), 0) << "a maximum of 0";
    target->InitializeWeakPoint(2, 40);
    // Damage is not stopped at zero: 40 - 50 = -10, and -10 / 40 = -0.25.
    target->ReceiveDamage(50);
    EXPECT_FLOAT_EQ(target->GetHealthProportion(), -0.25f);
    target->ClearWeakPoint();
    EXPECT_FALSE(target->WeakPointIndex());
    EXPECT_FLOAT_EQ(target->GetHealthProportion(), 0);
}

} // namespace
} // namespace Tavro
