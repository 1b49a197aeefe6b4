#include "engine/content/Content.h"
#include "engine/ui/draw/Image.h"
#include "inventory/screens/ResourceDrawerViewController.h"
#include "sandbox/content/Authored.h"
#include "tests/support/ContainerTest.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

/// One authored counter of the drawer, which counts for 1 s.
class ResourceDrawerTest : public ContainerTest {
protected:
    ResourceDrawerTest()
    {
        Sandbox::Authored::Mount();
        StartContainer();
        m_counter = Instantiate(Content::Load<SceneObject>("inventory/ResourceDrawerItem"))
                        ->GetComponent<ResourceDrawerItemView>();
        RunFrames();
    }

    std::string Amount() const
    {
        return m_counter->GetTransform().Find("Amount")->GetComponent<Nerin::UITextView>()->GetText();
    }
    float Progress() const { return m_counter->GetTransform().Find("Track/Bar")->GetComponent<Image>()->FillAmount(); }

    Ref<ResourceDrawerItemView> m_counter;
};

TEST_F(ResourceDrawerTest, StartingEitherAnimationRestartsTheTimingOfBothAndBothReachTheirEnds)
{
    m_counter->LerpProgress(0, 1);
    RunSeconds(0.5);
    m_counter->LerpAmount(0, 100);
    RunSeconds(0.7);
    EXPECT_GT(Progress(), 0.5f);
    EXPECT_LT(Progress(), 0.9f) << "the bar's timing restarted with the count";
    const int partway = std::stoi(Amount());
    EXPECT_GT(partway, 50);
    EXPECT_LT(partway, 90);
    RunSeconds(0.5);
    EXPECT_EQ(Progress(), 1);
    EXPECT_EQ(Amount(), "100");

    // The usual update starts both in one frame: the one that ends first must not leave the other short.
    m_counter->LerpAmount(100, 150);
    m_counter->LerpProgress(0, 0.5f);
    RunSeconds(1.2);
    EXPECT_EQ(Amount(), "150");
    EXPECT_EQ(Progress(), 0.5f);
}

} // namespace
} // namespace Tavro
