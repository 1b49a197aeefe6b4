#include "widgets/xp/XpAcceleratorInfoView.h"
#include "account/api/progression/XpAcceleratorBoost.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/draw/Image.h"
#include "tests/support/ContainerTest.h"
#include "tests/support/MockPlayerManager.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

using testing::NiceMock;
using testing::ReturnRef;

class XpAcceleratorInfoViewTest : public Di::ContainerTest {
protected:
    void SetUp() override
    {
        ON_CALL(player, AppliedXpBoost()).WillByDefault(ReturnRef(boost));
        GetContainer().BindInstance<IPlayerManager>(player);
        StartContainer();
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

    boost = {.Capacity = 0, .RemainingXp = 0};
    panel->ToggleVisibility();
    EXPECT_FALSE(Shown().IsActiveSelf());
    EXPECT_EQ(Remaining(), remaining) << "hiding leaves the texts";
    panel->SetVisible(true);
    EXPECT_FLOAT_EQ(Fill(), 0.75f) << "no capacity leaves the fill as it was";
}

} // namespace
} // namespace Tavro
