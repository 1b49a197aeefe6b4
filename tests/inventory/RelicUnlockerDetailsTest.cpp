/*
 * Checks what the unlocker details screen shows and what becomes of a model that arrives late. The
 * factory returns a task that stays pending until HandOverTheModel completes it, so a test can
 * close the screen before or after the model comes. The container must be started before the text
 * bundle is added, because the LocalizationManager is looked up in the scene.
 */
#include "core/localization/LocalizationManager.h"
#include "di/Factory.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "inventory/api/relics/RelicUnlockerItemInventoryRecord.h"
#include "inventory/relics/RelicModels.h"
#include "inventory/relics/RelicUnlockerItemDetailsViewController.h"
#include "protocol/stringtemplate/StringTemplate.h"
#include "tests/ui/StageTest.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

using Protos::Relic::RelicUnlockerType;

/// The unlocker details screen on its authored template; the test hands over the model when it likes.
class RelicUnlockerDetailsTest : public StageTest {
protected:
    RelicUnlockerDetailsTest()
    {
        // The task comes from the fixture's single source whatever type is asked for, and the
        // parent is ignored, so the screen itself has to place the model.
        BindFactory<UnpairedRelicUnlockerFactory>(
            GetContainer(), [this](Container&, RelicUnlockerType, Ref<Transform>) { return m_model.ToTask(); });
        StartContainer();
        Protos::StringTemplate::StringTemplateBundleProto words;
        // The text that the screen fills in: {0} is replaced by the number of uses left.
        words.StringsTemplates["ID_RELICS_USES_REMAIN_DESC"].Values[1] = "{0} decodings left";
        Scenes::FindComponent<LocalizationManager>()->AddBundle({}, words.ToBytes());
    }

    // The callback refers to the local record, so it may run only before Open returns.
    Ref<RelicUnlockerItemDetailsViewController> Open(const Protos::Relic::RelicUnlockerItemProto& unlocker)
    {
        const RelicUnlockerItemInventoryRecord record(unlocker);
        const auto screen = Window().Present<RelicUnlockerItemDetailsViewController>(
            true, Unowned([&](RelicUnlockerItemDetailsViewController& details) { details.Prepare(record); }));
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    /// The factory's model arrives, made with no parent as the factory makes it.
    Ref<RelicUnlockerModel> HandOverTheModel()
    {
        const auto model = Instantiate(Content::Parse<RelicUnlockerModel>(R"({"RelicUnlockerModel": {}})"));
        m_model.SetResult(model);
        // The waiting code needs frames to resume and take or destroy the model. The returned
        // reference tests false if the model was destroyed, which the second test relies on.
        RunFrames(2);
        return model;
    }

    static Protos::Relic::RelicUnlockerItemProto Limited(int32_t uses, int32_t used)
    {
        Protos::Relic::RelicUnlockerItemProto unlocker{.Id = 4};
        unlocker.Durability.Mutable().SetLimitedNumUnlocks(uses);
        unlocker.Durability->NumUnlocksUsed = used;
        return unlocker;
    }

    TaskSource<Ref<RelicUnlockerModel>> m_model;
};

// With 5 uses of which 2 are spent, the text must say 3. The unlimited unlocker has no number to
// show, so its 40 spent uses must not bring the text back.
TEST_F(RelicUnlockerDetailsTest, TheScreenShowsTheModelAndTheUsesLeftOfALimitedUnlockerOnly)
{
    const auto limited = Open(Limited(5, 2));
    const auto uses = Find(*limited, "Uses");
    ASSERT_TRUE(uses);
    EXPECT_EQ(uses->GetComponent<Nerin::UITextView>()->GetText(), "3 decodings left");
    const auto model = HandOverTheModel();
    EXPECT_TRUE(model) << "kept for the 3-D view";
    EXPECT_TRUE(Find(*limited, "Model")) << "the 3-D view is shown";
    limited->Dismiss();
    RunSeconds(FADE_SECONDS);

    Protos::Relic::RelicUnlockerItemProto unlimited{.Id = 5};
    unlimited.Durability.Mutable().SetHasUnlimitedNumUnlocks(true);
    unlimited.Durability->NumUnlocksUsed = 40;
    EXPECT_FALSE(Find(*Open(unlimited), "Uses")) << "hidden";
}

TEST_F(RelicUnlockerDetailsTest, AModelThatArrivesAfterTheScreenClosedIsDestroyed)
{
    const auto screen = Open(Limited(3, 0));
    // Destroys the screen at once instead of dismissing it, while its request for the model is
    // still pending. The model made afterwards has no parent, so no other object would take it
    // along when destroyed.
    DestroyImmediate(&screen->GetSceneObject());
    RunFrames(2);
    EXPECT_FALSE(HandOverTheModel()) << "nothing stays at the scene's root";
    EXPECT_TRUE(Scenes::FindComponents<RelicUnlockerModel>().empty());
}

} // namespace
} // namespace Tavro
