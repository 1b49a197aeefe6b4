/*
 * Drives the AR start screen in a test window: signals on the bus act as floor hits, taps press
 * the buttons, and the four callbacks raise counters that the tests compare. The fixture's
 * constructor presents the screen and waits out its fade, so a test body starts with the screen in
 * place. Hits and closing taps are followed by another wait, because the bar, the enter button and
 * the screen itself change over time.
 */
#include "ar/api/ARSignals.h"
#include "ar/intro/AldricARBootstrapViewController.h"
#include "tests/ui/StageTest.h"

namespace Tavro {
namespace {

/// The intro's start screen from its template, with the four actions counted.
class ARIntroScreenTest : public WithStage<PhoneTest> {
protected:
    ARIntroScreenTest()
    {
        // Declared before the screen is presented, so the bus knows the signal by the time a test
        // fires it.
        Bus().AddSignalDeclaration(SignalType::Of<ARDidDetectHitTestSignal>());
        m_screen = Window().Present<AldricARBootstrapViewController>(
            true, Unowned([this](AldricARBootstrapViewController& screen) {
                // The order is enter, exit, reset, skip. All four have the same shape, so the
                // compiler would not notice a swap; the separate counters do.
                screen.Prepare(Unowned([this] { ++entered; }), Unowned([this] { ++exited; }),
                               Unowned([this] { ++resets; }), Unowned([this] { ++skipped; }));
            }));
        RunSeconds(FADE_SECONDS);
    }

    Nerin::UIView& View(std::string_view name) { return *Find(*m_screen, name)->GetComponent<Nerin::UIView>(); }
    BootstrapProgressBarView& Bar() { return *m_screen->GetComponentInChildren<BootstrapProgressBarView>(); }

    /// The debug group, which the screen hides as it loads, holds the reset button.
    void ShowDebugControls()
    {
        // The search must include inactive objects, since the group is inactive by now and would
        // otherwise be passed over.
        for (const Ref<Transform>& transform : m_screen->GetComponentsInChildren<Transform>(true))
            if (transform->ObjectName() == "Debug")
                transform->GetSceneObject().SetActive(true);
        RunFrames(2);
    }

    void Hit()
    {
        Bus().Fire(ARDidDetectHitTestSignal{.Position = {0, 0, 3}});
        RunSeconds(FADE_SECONDS);
    }

    Ref<AldricARBootstrapViewController> m_screen;
    int entered = 0;
    int exited = 0;
    int resets = 0;
    int skipped = 0;
};

TEST_F(ARIntroScreenTest, AHitFillsTheBarAndOffersEnterAndAResetTakesBoth)
{
    ASSERT_TRUE(m_screen);
    EXPECT_FALSE(Bar().Hidden()) << "the bar shows once the screen has loaded";
    EXPECT_EQ(Bar().Fill(), 0);
    EXPECT_TRUE(View("Enter").Hidden());
    EXPECT_FALSE(Find(*m_screen, "Skip")) << "no skip outside the tutorials";

    Hit();
    EXPECT_EQ(Bar().Fill(), 1);
    EXPECT_FALSE(View("Enter").Hidden());

    EXPECT_FALSE(Find(*m_screen, "Reset")) << "the debug group is hidden";
    ShowDebugControls();
    Tap(*Find(*m_screen, "Reset"));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Bar().Fill(), 0);
    EXPECT_TRUE(View("Enter").Hidden());

    Hit();
    Tap(*Find(*m_screen, "Enter"));
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(entered, 1);
    // The whole round is repeated after entering: had this hit brought the button back, the tap
    // would raise the counter to 2.
    Hit();
    Tap(*Find(*m_screen, "Enter"));
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(entered, 1) << "hits after enter are not counted, and enter stays withdrawn";
    EXPECT_EQ(skipped, 0);
}

TEST_F(ARIntroScreenTest, ExitCallsItsActionAndCloses)
{
    Tap(*Find(*m_screen, "Exit"));
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(exited, 1);
    EXPECT_TRUE(Scenes::FindComponents<AldricARBootstrapViewController>().empty());
}

} // namespace
} // namespace Tavro
