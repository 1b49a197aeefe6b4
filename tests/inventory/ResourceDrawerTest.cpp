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

TEST_F(ResourceDrawerTest, TheBarEndingDoesNotStopTheCountThatStartedAfterIt)
{
    m_counter->LerpProgress(0, 1);
    RunSeconds(0.5);
    m_counter->LerpAmount(0, 100);
    RunSeconds(0.7);
    EXPECT_EQ(Progress(), 1);
    const int halfway = std::stoi(Amount());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 100);
    RunSeconds(0.5);
    EXPECT_EQ(Amount(), "100");
}

} // namespace
} // namespace Tavro
