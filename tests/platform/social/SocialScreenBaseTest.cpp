/*
 * Exercises the base of the social screens: opening and closing with or without fades, the back
 * key, the input blocker and nested height rebuilds. A screen raises its four events into a shared
 * journal, so a test can compare their exact order with the screen's state. All screens register
 * with one input service, which hands the back key to the one opened last and holds the blocker.
 * Fades and rebuilds advance only when frames are run, so the number of frames or seconds between
 * two calls decides which state the second call meets.
 */
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/social/screens/DynamicHeightController.h"
#include "platform/social/screens/GuiController.h"
#include "platform/social/screens/InputEventService.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using testing::ElementsAre;

class SocialScreenBaseTest : public EngineTest {
protected:
    SocialScreenBaseTest()
    {
        CapturePlatformLog(); // Each engine starts with no stream of the platform's log.
        m_blocker = SceneObject::CreateTemplate("Blocker");
        m_service = SceneObject::Create("Input")->AddComponent<InputEventService>();
        // The template is set before anything can block input. The transform given to Initialize
        // becomes the parent of the blocker made from it.
        m_service->BlockingManager()->SetTemplate(m_blocker);
        m_service->Initialize(&m_service->GetTransform());
    }

    /// A screen that fades in and out over the seconds, or has no transition at all for 0.
    Ref<GuiController> Screen(const std::string& name, float fadeSeconds = 0,
                              BackButtonResponse response = BackButtonResponse::None)
    {
        const Ref<SceneObject> object = SceneObject::Create(name);
        if (fadeSeconds > 0) {
            const auto group = object->AddComponent<CanvasGroup>();
            // Both fades drive the same group, so the closing one works on the alpha that the
            // opening one left.
            for (const auto type : {GuiTransitionType::IN, GuiTransitionType::OUT}) {
                const auto fade = object->AddComponent<AlphaTransition>();
                fade->SetType(type);
                fade->SetTiming(0, fadeSeconds);
                fade->SetTarget(group);
            }
        }
        const auto screen = object->AddComponent<GuiController>();
        screen->Initialize(m_service);
        screen->SetBackButtonResponse(response);
        Journal(screen, name);
        return screen;
    }

    // The callbacks belong to m_owner because they write to m_journal, a member that is destroyed
    // before the base class ends the engine. A completed close removes all subscribers, so a
    // screen is journalled up to its first close and is silent afterwards unless subscribed again.
    void Journal(const Ref<GuiController>& screen, const std::string& name)
    {
        screen->OnOpen += Callback<>(&m_owner, [this, name] { m_journal.push_back(name + " open"); });
        screen->OnOpenComplete += Callback<>(&m_owner, [this, name] { m_journal.push_back(name + " opened"); });
        screen->OnClose += Callback<>(&m_owner, [this, name] { m_journal.push_back(name + " close"); });
        screen->OnCloseComplete += Callback<>(&m_owner, [this, name] { m_journal.push_back(name + " closed"); });
    }

    // Strike only feeds the key in; the frames after it let the input service read it and the
    // screen react.
    void PressBack()
    {
        InputFeed::Strike(Key::Escape);
        RunFrames(3);
    }

    const Object m_owner; // Gone before the engine ends, which completes what still plays.
    Ref<SceneObject> m_blocker;
    Ref<InputEventService> m_service;
    std::vector<std::string> m_journal;
};

TEST_F(SocialScreenBaseTest, WithoutTransitionsOpeningAndClosingCompleteWithinTheCall)
{
    const auto screen = Screen("a");
    screen->Open();
    EXPECT_EQ(screen->CurrentState(), TransitionState::OpenComplete);
    screen->Close();
    // Closing a closed screen is ignored, which is why the journal below has one "a close" only.
    screen->Close();
    EXPECT_EQ(screen->CurrentState(), TransitionState::CloseComplete);
    EXPECT_THAT(m_journal, ElementsAre("a open", "a opened", "a close", "a closed"));
    EXPECT_EQ(screen->OnOpen.Count() + screen->OnCloseComplete.Count(), 0u) << "subscribers removed";
    EXPECT_EQ(m_service->BackButtonListenerCount(), 0u) << "registration released";
}

TEST_F(SocialScreenBaseTest, TransitionsRunTogetherAndAnInterruptionCompletesTheStepUnderWay)
{
    const auto screen = Screen("a", 0.2f);
    const auto group = screen->GetSceneObject().GetComponent<CanvasGroup>();
    screen->Open();
    // A second Open while the first is under way neither restarts the fade nor raises OnOpen
    // again.
    screen->Open();
    EXPECT_EQ(screen->CurrentState(), TransitionState::Opening);
    // Halfway through the 0.2 second fade the alpha should be near 0.5; the bounds of 0.2 and 0.8
    // leave room for the length of a frame.
    RunSeconds(0.1);
    EXPECT_GT(group->Alpha(), 0.2f);
    EXPECT_LT(group->Alpha(), 0.8f);
    RunSeconds(0.3);
    EXPECT_EQ(screen->CurrentState(), TransitionState::OpenComplete);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_THAT(m_journal, ElementsAre("a open", "a opened"));

    // Closing while opening: the opening completes first, and the screen ends closed.
    m_journal.clear();
    // Opening a screen that is already open starts a new opening. The single frame after it leaves
    // the fade unfinished, so Close meets the state Opening.
    screen->Open();
    RunFrames(1);
    screen->Close();
    EXPECT_THAT(m_journal, ElementsAre("a open", "a opened", "a close"));
    EXPECT_EQ(screen->CurrentState(), TransitionState::Closing);
    RunSeconds(0.4);
    EXPECT_EQ(screen->CurrentState(), TransitionState::CloseComplete);
    EXPECT_THAT(m_journal, ElementsAre("a open", "a opened", "a close", "a closed"));

    // Opening while closing: the closing completes first, and takes every subscriber with it.
    const auto again = Screen("b", 0.2f);
    // This screen was never opened, yet Close still plays its fade, and Open finds it in the state
    // Closing one frame later.
    again->Close();
    RunFrames(1);
    again->Open();
    EXPECT_EQ(m_journal.back(), "b closed");
    EXPECT_EQ(again->OnOpenComplete.Count(), 0u);
    RunSeconds(0.4);
    EXPECT_EQ(again->CurrentState(), TransitionState::OpenComplete);
    // The screen has opened, but its "open" and "opened" were never recorded: the forced end of
    // the closing had already removed the subscribers.
    EXPECT_EQ(m_journal.back(), "b closed");
}

TEST_F(SocialScreenBaseTest, TheBackKeyReachesOnlyTheTopScreenAndNothingWhileBlocked)
{
    const auto bottom = Screen("bottom", 0, BackButtonResponse::None);
    const auto middle = Screen("middle", 0, BackButtonResponse::Close);
    const auto top = Screen("top", 0, BackButtonResponse::None);
    // The order of opening decides who gets the back key, so top has to be opened last.
    for (const auto& screen : {bottom, middle, top})
        screen->Open();
    m_journal.clear();

    PressBack();
    EXPECT_TRUE(m_journal.empty()) << "the top one swallows it";
    // With top closed, middle is the next to receive the key. The journal is cleared again to drop
    // the lines of top's own closing.
    top->Close();
    m_journal.clear();

    m_service->EnableInputEvents(false);
    PressBack();
    EXPECT_TRUE(m_journal.empty()) << "blocked";
    m_service->EnableInputEvents(true);
    PressBack();
    EXPECT_THAT(m_journal, ElementsAre("middle close", "middle closed"));

    int custom = 0;
    // Middle closed itself on the last key press, so bottom is now the top screen. A response set
    // on an open screen takes effect without opening it again.
    bottom->SetBackButtonResponse(BackButtonResponse::Action, Unowned([&custom] { ++custom; }));
    PressBack();
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(m_service->BackButtonListenerCount(), 1u) << "a new response replaces the old registration";
}

TEST_F(SocialScreenBaseTest, TheBlockerCountsItsHolds)
{
    const auto& blocker = m_service->BlockingManager();
    m_service->EnableInputEvents(false);
    m_service->EnableInputEvents(false);
    // Two holds less one release leave one, so the blocker stays; the next release brings the
    // count to 0 and removes it.
    m_service->EnableInputEvents(true);
    EXPECT_TRUE(blocker->IsShowing());
    ASSERT_TRUE(blocker->Blocker());
    EXPECT_EQ(blocker->Blocker()->GetTransform().Parent().Get(), &m_service->GetTransform());
    m_service->EnableInputEvents(true);
    EXPECT_FALSE(blocker->IsShowing());
    EXPECT_FALSE(blocker->Blocker());
    // A release too many is only logged. The count stays at 0 instead of falling to -1, where the
    // next hold would merely bring it back to 0.
    m_service->EnableInputEvents(true);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Trying to dismiss blocker when it doesn't exist."), 1);
    EXPECT_EQ(blocker->BlockingCount(), 0);
}

TEST_F(SocialScreenBaseTest, AHeightChainSettlesTwoFramesALevelFromTheInsideOut)
{
    const auto outer = SceneObject::Create("Outer")->AddComponent<DynamicHeightController>();
    const auto inner = SceneObject::Create("Inner")->AddComponent<DynamicHeightController>();
    int settled = 0;
    outer->OnLastRebuild(Unowned([&settled] { ++settled; }));
    EXPECT_EQ(settled, 1) << "nothing pending: at once";

    outer->ListenToChild(inner);
    // Listening to the same child twice counts once: the depth below is 2, and outer rebuilds a
    // single time for the child's one change.
    outer->ListenToChild(inner);
    inner->Rebuild();
    EXPECT_EQ(outer->Depth(), 2);
    outer->OnLastRebuild(Unowned([&settled] { ++settled; }));
    int outerChanges = 0;
    outer->OnHeightChanged += Unowned([&outerChanges] { ++outerChanges; });
    // Two levels at two frames each make four frames. After three the callback must still be
    // waiting, and the fourth one releases it.
    RunFrames(3);
    EXPECT_EQ(settled, 1);
    RunFrames(1);
    EXPECT_EQ(settled, 2);
    EXPECT_EQ(outerChanges, 1) << "the child's change rebuilt the parent once";
    EXPECT_EQ(outer->Depth(), 0);

    outer->RemoveChild(inner);
    inner->Rebuild();
    // As many frames as the whole chain took before, so a change still passed on to outer would
    // have shown by now.
    RunFrames(4);
    EXPECT_EQ(outerChanges, 1);
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial
