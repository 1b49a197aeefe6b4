/*
 * Presents, stacks, fades and dismisses screens in a window built from JSON, and checks the order
 * of their hooks, their opacity over time and who owns whom. Test pages append each hook to a
 * string, and finished transitions are counted through Done(). Screens asked for by type come from
 * the window's prefab pool, while a stack is passed in as a loaded template. An animated
 * transition takes about a quarter of a second, so the waits are chosen to fall inside it or after
 * it.
 */
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UiSurvey.h"
#include "sandbox/content/DefaultViews.h"
#include "tests/engine/ui/UiTest.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UIRootView.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/navigation/UINavigationBar.h"
#include "ui/kit/navigation/UINavigationController.h"

namespace Nerin {

namespace {

/// Writes down its hooks.
class KitPage : public UIViewController {
public:
    static void Describe(TypeBuilder<KitPage>& type)
    {
        type.Field<&KitPage::title>("m_title").Field<&KitPage::close>("m_close");
    }

    void ViewWillDisappear() override { story += " disappear"; }
    // The hooks other than this one start with a space, because loading is expected to come first
    // in the story.
    void ViewWillLoad() override { story += "load"; }
    void ViewIsEnabled() override { story += " enable"; }
    void ViewDidLoad() override { story += " loaded"; }

    // Needs a CanvasGroup on the page's own object, since the result is dereferenced unchecked.
    float Opacity() const { return GetComponent<CanvasGroup>()->Alpha(); }

    std::string story;
    Ref<UITextView> title;
    Ref<UIButton> close;
};

/// What a feature's face would declare of one of its screens.
class IKitDetail : public virtual Object {
public:
    virtual std::string Subject() const = 0;
};

// Tests can ask for it by class or by interface. IKitDetail knows nothing of scenes, so a
// dynamic_cast leads back to the page.
class KitDetailPage : public KitPage, public IKitDetail {
public:
    std::string Subject() const override { return "detail"; }
    static void Describe(TypeBuilder<KitDetailPage>& type) { type.NoMembers(); }
};

class KitStack : public UINavigationController {
public:
    static void Describe(TypeBuilder<KitStack>& type) { type.NoMembers(); }
};

class KitLauncher : public Component, public INerinLaunchable {
public:
    static void Describe(TypeBuilder<KitLauncher>& type) { type.NoMembers(); }
    // Remembers which window made the call, so a test can tell that the launch happened and was
    // given the right one.
    void LiftOff(UIWindow& window) override { launched = window; }

    Ref<UIWindow> launched;
};

class KitControllerTest : public UiTest {
protected:
    KitControllerTest()
    {
        Sandbox::DefaultViews::Install();
        Content::AddFile("Page.json", R"({"KitPage": {"Configuration": {"Title": "Home"}}})");
        Content::AddFile(
            "Detail.json",
            R"({"KitDetailPage": {"Configuration": {"Subtitle": "More", "HideNavigationOverlays": true}}})");
        // The stack starts with the Home page already on it. Its Overlay is listed to come and go
        // with the navigation bar.
        Content::AddFile("Stack.json", R"({
            "KitStack": {"m_initialViewController": "@Page", "m_navigationBar": "Bar", "m_mountView": "Mount",
                         "m_viewsToToggleAlongNavigationBar": ["Overlay"]},
            "children": {"Mount": {"UIView": {}}, "Overlay": {"UIView": {}}, "Bar": {
                "UINavigationBar": {"m_backButton": "Back", "m_titleText": "Title", "m_subtitleText": "Subtitle"},
                "children": {"Back": {"Nerin.UIButton": {}}, "Title": {"UITextView": {}}, "Subtitle": {"UITextView": {}}}}}})");
        // KitStack is left out of the pool on purpose, so asking for it by type must fail. Stale
        // is there to be cleared from Root when the window starts.
        Show(R"("Window": {
            "Nerin.UIWindow": {"m_rootView": "Root", "m_importantRootView": "Top",
                               "m_viewControllerPrefabPool": ["@builtin/Page", "@builtin/Detail"]},
            "KitLauncher": {},
            "children": {"Root": {"UIRootView": {}, "children": {"Stale": {"active": false, "KitPage": {}}}},
                         "Top": {"UIRootView": {}}}})");
    }

    UIWindow& Window() const { return Get<UIWindow>("Window"); }
    // Each call makes a new callback on the same counter, so a test that passes several of them
    // counts their completions together.
    Callback<> Done()
    {
        return Unowned([this] { ++m_done; });
    }

    int m_done = 0;
};

TEST_F(KitControllerTest, AWindowClearsItsRootsLaunchesAndPresentsByPriority)
{
    EXPECT_EQ(At("Window/Root").ChildObjects().size(), 0u);
    EXPECT_EQ(Get<KitLauncher>("Window").launched, &Window());

    // The preparing function runs after the page is loaded and enabled but before ViewDidLoad, so
    // what it sets is in place when that hook runs.
    const auto page = Window().Present<KitPage>(true, [](KitPage& made) { made.story += " prepare"; }, Done());
    EXPECT_EQ(page->GetSceneObject().Path(), m_root->Name() + "/Window/Root/KitPage (Clone)");
    // At 0.1 s the fade is about half done and the completion must not have come. At 0.25 s both
    // are finished.
    RunSeconds(0.1);
    EXPECT_EQ(page->story, "load enable prepare loaded");
    EXPECT_NEAR(page->Opacity(), 0.55f, 0.1f);
    EXPECT_EQ(m_done, 0);
    RunSeconds(0.15);
    EXPECT_EQ(page->Opacity(), 1);
    EXPECT_EQ(m_done, 1);

    // Important screens go to the Top root, the others to Root.
    const auto urgent = Window().Present<KitDetailPage>(false, {}, {}, ViewPriority::Important);
    EXPECT_EQ(urgent->GetTransform().Parent()->ObjectName(), "Top");
    // A type that isn't in the pool and a null prefab both give an empty Ref. Together they leave
    // exactly one error with this text.
    EXPECT_FALSE(Window().Present<KitStack>());
    EXPECT_FALSE(Window().Present(Ref<KitPage>()));
    EXPECT_EQ(TakeErrors("Unable to instantiate null prefab"), 1);

    // By an interface of its controller: the first template that implements it.
    const auto byFace = Window().Present<IKitDetail>(
        false, [](IKitDetail& made) { dynamic_cast<KitPage&>(made).story += " prepared by face"; });
    ASSERT_TRUE(byFace);
    EXPECT_EQ(byFace->Subject(), "detail");
    EXPECT_EQ(dynamic_cast<KitDetailPage&>(*byFace).GetTransform().Parent()->ObjectName(), "Root");
}

TEST_F(KitControllerTest, APresentedScreenCoversItsPresenterAndGoesWithIt)
{
    const auto page = Window().Present<KitPage>();
    // The page is still fading in, so it refuses to present and warns instead. Once 0.3 s have
    // passed, the failure for KitStack has another cause: no prefab.
    EXPECT_FALSE(page->Present<KitDetailPage>());
    EXPECT_EQ(TakeLog(LogLevel::Warning, "[KitPage (Clone)] is animating!"), 1);
    RunSeconds(0.3);
    EXPECT_FALSE(page->Present<KitStack>());
    EXPECT_EQ(TakeErrors("Unable to get prefab for <b>KitStack</b>."), 1);

    const auto embedded = Window().Present<KitPage>(false);
    // With page as its parent, what embedded presents is placed under page. That is why detail
    // outlives the dismissal of embedded.
    embedded->SetParentViewController(page);
    const auto detail = embedded->Present<KitDetailPage>(false);
    embedded->Dismiss(false);
    RunFrames(2);
    EXPECT_EQ(detail->ObjectName(), "Detail");
    EXPECT_TRUE(detail->GetTransform().IsChildOf(page->GetTransform()));

    // The tap is aimed at the covered page's button. The detail lies above it and has to take the
    // tap with its own.
    page->close->OnTap() += [] { ADD_FAILURE() << "The tap went through"; };
    detail->close->OnTap() += Done();
    InputFeed::Tap(page->close->GetRectTransform().ScreenRect().Center());
    PlayInput();
    EXPECT_EQ(m_done, 1);

    // Dismissing the presenter destroys what hangs under it, and the Ref to detail turns empty.
    page->Dismiss(false);
    RunFrames();
    EXPECT_FALSE(detail);
}

TEST_F(KitControllerTest, ADismissalWaitsForTheFadeInAndThenFadesOut)
{
    const auto page = Window().Present<KitPage>();
    // Asked for during the fade-in, the dismissal waits for it: 0.25 s in, then 0.25 s out. At
    // 0.35 s the page is on its way out, and at 0.5 s it is gone and the completion has run.
    page->Dismiss(true, Done());
    RunSeconds(0.35);
    EXPECT_THAT(page->story, testing::HasSubstr("disappear"));
    EXPECT_LT(page->Opacity(), 0.7f);
    EXPECT_EQ(m_done, 0);
    RunSeconds(0.15);
    EXPECT_EQ(m_done, 1);
    EXPECT_FALSE(page);
}

TEST_F(KitControllerTest, DeactivationNeverLeavesADismissalUnfinished)
{
    // The words are steps in order: wait lets the fade-in finish, off deactivates the page,
    // dismiss asks it to leave. The loop reads just the first and the last word, as deactivation
    // happens each time.
    for (const std::string_view steps : {"wait off dismiss", "off dismiss", "dismiss off", "wait dismiss off"}) {
        m_done = 0;
        const auto page = Window().Present<KitPage>();
        if (steps.starts_with("wait"))
            RunSeconds(0.3);
        if (steps.ends_with("off"))
            page->Dismiss(true, Done());
        page->GetSceneObject().SetActive(false);
        if (steps.ends_with("dismiss"))
            page->Dismiss(true, Done());
        // In each order the page must be destroyed and its completion called exactly once, neither
        // lost nor doubled.
        RunFrames(3);
        EXPECT_FALSE(page) << steps;
        EXPECT_EQ(m_done, 1) << steps;
    }
}

TEST_F(KitControllerTest, TheBarAndOverlaysFollowTheTopOfTheStack)
{
    const auto stack = Window().Present(Content::Load<KitStack>("Stack"), false);
    RunFrames();
    const UINavigationBar& bar = *stack->NavigationBar();
    const auto overlay = stack->GetTransform().Find("Overlay")->GetComponent<UIView>();
    EXPECT_EQ(bar.TitleText()->GetText(), "Home");
    EXPECT_FALSE(bar.SubtitleText()->GetSceneObject().IsActiveSelf());
    // The first screen can't be popped, so the stack is never left empty this way.
    EXPECT_FALSE(stack->Pop());

    // The detail has a subtitle but no title, so the title's object is switched off at once. The
    // overlays it hides take the time of the transition instead: still 1 after the push and 0
    // after 0.3 s.
    const auto detail = stack->Push<KitDetailPage>();
    EXPECT_EQ(detail->NavigationController(), stack);
    EXPECT_FALSE(bar.TitleText()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(overlay->Opacity(), 1);
    RunSeconds(0.3);
    EXPECT_EQ(overlay->Opacity(), 0);

    // The back button pops: the bar reads Home again at once, while the detail lives on until its
    // transition is over.
    bar.BackButton()->OnTap()();
    EXPECT_EQ(bar.TitleText()->GetText(), "Home");
    RunSeconds(0.3);
    EXPECT_FALSE(detail);
    EXPECT_EQ(overlay->Opacity(), 1);

    stack->Push<KitDetailPage>(false)->Dismiss(false);
    RunFrames();
    EXPECT_FALSE(stack->Pop()) << "A screen that dismissed itself no longer counts";
}

TEST_F(KitControllerTest, AViewsTimedFadeEndsHiddenOrShownAndReplacesTheOneBefore)
{
    UIView& view = Get<UIView>("Window/Top");
    // The second fade replaces this one halfway, and the completion of the replaced fade must
    // never run.
    view.FadeOut(1, [] { ADD_FAILURE() << "It was interrupted"; });
    RunSeconds(0.5);
    EXPECT_NEAR(view.Opacity(), 0.5f, 0.05f);
    view.FadeTo(0, 0.1f, Done());
    RunSeconds(1);
    EXPECT_TRUE(view.Hidden());
    EXPECT_FALSE(view.BlocksRaycasts());

    // A timed fade ends fully shown unless its target is 0: aimed at 0.5, the view still finishes
    // at 1.
    view.FadeTo(0.5f, 0.1f, Done());
    RunSeconds(0.2);
    EXPECT_EQ(view.Opacity(), 1);
    // Without any time the completion runs at once, but the view isn't marked hidden even though
    // the target is 0. It is the third completion counted.
    view.FadeTo(0, 0, Done());
    EXPECT_FALSE(view.Hidden());
    EXPECT_EQ(m_done, 3);

    // On an inactive object the fade doesn't call its completion, even with no time to wait, so
    // the count stays at 3.
    view.GetSceneObject().SetActive(false);
    view.FadeIn(0, Done());
    EXPECT_EQ(m_done, 3);
}

TEST_F(KitControllerTest, ATextViewAnnouncesItsFirstTextAndAllButForcedChanges)
{
    const auto page = Window().Present<KitPage>(false);
    std::vector<std::string> heard;
    // Subscribing before the first frame is what makes the initial text, m_title, heard.
    page->title->OnTextChange += Unowned([&](const std::string& text) { heard.push_back(text); });
    RunFrames();
    page->title->SetText("{0} of {1}", 3, 5);
    // Without arguments the braces are kept as they are, not formatted.
    page->title->SetText("{0}");
    // A forced text is drawn but not announced: the survey sees quiet, the listener doesn't.
    page->title->ForceSetText("quiet");
    EXPECT_THAT(heard, testing::ElementsAre("m_title", "3 of 5", "{0}"));
    EXPECT_EQ(UiSurvey::Take().texts.at(0).text, "quiet");
}

} // namespace

} // namespace Nerin
