/*
 * Checks what the accelerator panel shows for a given boost: its visibility, the filled share of
 * its bar and its texts. The boost comes from a mocked player by reference, so a test changes the
 * local boost and shows the panel again to see the effect. The second fixture sets the device's
 * language and country, because the multipliers are written in the device's number format.
 */
#include "widgets/xp/XpAcceleratorInfoView.h"
#include "account/api/progression/XpAcceleratorBoost.h"
#include "engine/content/Content.h"
#include "engine/ports/Ports.h"
#include "engine/ports/SystemInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/draw/Image.h"
#include "tests/inventory/LocalizedTest.h"
#include "tests/support/ContainerTest.h"
#include "tests/support/MockPlayerManager.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

using testing::NiceMock;
using testing::ReturnRef;

class XpAcceleratorInfoViewTest : public Di::ContainerTest {
protected:
    // The mock is set up and bound before the container starts, and the panel is made last, as it
    // takes the player from the container.
    void SetUp() override
    {
        ON_CALL(player, AppliedXpBoost()).WillByDefault(ReturnRef(boost));
        GetContainer().BindInstance<IPlayerManager>(player);
        StartContainer();
        // The view finds its parts by the paths given here, which must match the children below
        // them. The getters look up the same paths.
        panel = GetContainer().Instantiate(Content::Parse<XpAcceleratorInfoView>(R"({
            "XpAcceleratorInfoView": {"m_visibleObject": "Panel", "m_bonusXPRemainingTextView": "Panel/Remaining",
                                      "m_xpAcceleratorFillbar": "Panel/Fill"},
            "children": {"Panel": {"children": {"Remaining": {"Label": {}, "UITextView": {}}, "Fill": {"Image": {}}}}}})"));
    }

    SceneObject& Shown() const { return panel->GetTransform().Find("Panel")->GetSceneObject(); }
    float Fill() const { return panel->GetTransform().Find("Panel/Fill")->GetComponent<Image>()->FillAmount(); }
    std::string Remaining() const
    {
        return panel->GetTransform().Find("Panel/Remaining")->GetComponent<Nerin::UITextView>()->GetText();
    }

    // Of 400 XP, 100 remain, so 300 are used and the bar shows 300 / 400 = 0.75.
    XpAcceleratorBoost boost{.Capacity = 400, .RemainingXp = 100};
    NiceMock<MockPlayerManager> player;
    Ref<XpAcceleratorInfoView> panel;
};

TEST_F(XpAcceleratorInfoViewTest, ShowingFillsTheUsedShareAndHidingTouchesNothing)
{
    EXPECT_FALSE(Shown().IsActiveSelf()) << "hidden when made";
    panel->ToggleVisibility();
    EXPECT_TRUE(Shown().IsActiveSelf());
    EXPECT_FLOAT_EQ(Fill(), 0.75f);
    const std::string remaining = Remaining();

    // Changed while the panel is still shown, so a view that refreshed its texts on hiding as well
    // would be caught by the next checks.
    boost = {.Capacity = 0, .RemainingXp = 0};
    panel->ToggleVisibility();
    EXPECT_FALSE(Shown().IsActiveSelf());
    EXPECT_EQ(Remaining(), remaining) << "hiding leaves the texts";
    // A capacity of 0 gives no share to work out, so the fill keeps the 0.75 of the earlier
    // showing instead of dropping to 0.
    panel->SetVisible(true);
    EXPECT_FLOAT_EQ(Fill(), 0.75f) << "no capacity leaves the fill as it was";
}

/// The multipliers' texts, on a phone whose culture writes a decimal comma.
class XpAcceleratorSharesTest : public LocalizedTest {};

TEST_F(XpAcceleratorSharesTest, TheSharesAreWrittenAsTheDeviceWritesNumbers)
{
    // Multipliers are shown as percentages: 0.125 becomes 12.5, written "12,5" in German, and 1.5
    // becomes 150 with no decimals.
    XpAcceleratorBoost boost{.XpMultiplier = 0.125f, .SocialXpMultiplier = 1.5f};
    NiceMock<MockPlayerManager> player;
    ON_CALL(player, AppliedXpBoost()).WillByDefault(ReturnRef(boost));
    GetContainer().BindInstance<IPlayerManager>(player);
    StartContainer();
    // Provided before the panel is shown, since the texts are written on showing.
    const auto phone = std::make_shared<SystemInfo>();
    phone->language = "de";
    phone->country = "DE";
    Ports::Provide<SystemInfo>(phone);
    // Each description is just the placeholder, so the text holds the number alone and can be
    // compared exactly.
    const Ref<XpAcceleratorInfoView> panel = GetContainer().Instantiate(Content::Parse<XpAcceleratorInfoView>(R"({
        "XpAcceleratorInfoView": {"m_visibleObject": "Panel", "m_xpBoostDescTextView": "Panel/Player",
                                  "m_friendsXPBoostDescTextView": "Panel/Friends",
                                  "m_xpBoostDescID": "{0}", "m_friendsXPBoostDescID": "{0}"},
        "children": {"Panel": {"children": {"Player": {"Label": {}, "UITextView": {}},
                                            "Friends": {"Label": {}, "UITextView": {}}}}}})"));
    panel->SetVisible(true);
    const auto text = [&](std::string_view name) {
        return panel->GetTransform().Find(name)->GetComponent<Nerin::UITextView>()->GetText();
    };
    EXPECT_EQ(text("Panel/Player"), "12,5");
    EXPECT_EQ(text("Panel/Friends"), "150");
}

} // namespace
} // namespace Tavro
