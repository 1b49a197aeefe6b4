/*
 * Exercises the screen system around UIManager: the order of a screen's callbacks, the stack of
 * open screens, the back key, lookup of templates, factories, the window registry and navigation.
 * DiaryScreen records its own callbacks, and Open puts such a screen in the window or inside
 * another screen. References to screens turn false when those are destroyed, so most tests dismiss
 * something, let time pass and then look at what is left. The manager is shared by the screens of
 * a test, so what blocks the view or is current depends on the order of opening and closing.
 */
#include "account/api/news/INewsScreens.h"
#include "signals/GameStateSignals.h"
#include "signals/UISignals.h"
#include "tests/ui/StageTest.h"
#include "ui/controls/UIButton.h"
#include "ui/navigation/BaseNavigationViewController.h"
#include "ui/navigation/MainNavigationController.h"
#include "ui/screens/UIManager.h"
#include "ui/screens/UITemplateArchives.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/screens/UIWindowProxy.h"
#include "ui/views/UIProps.h"

namespace Tavro {

/// Writes down what happens to it.
class DiaryScreen : public UIViewController {
public:
    static void Describe(TypeBuilder<DiaryScreen>& type) { type.NoMembers(); }

    std::vector<std::string> diary;

private:
    void ConfigureViews() override { diary.emplace_back("configured"); }
    void OnShown() override { diary.emplace_back("shown"); }
};

// Adds nothing to its base, so that a lookup by exact class can be told from one that accepts
// subclasses.
class SpecialDiaryScreen final : public DiaryScreen {
public:
    static void Describe(TypeBuilder<SpecialDiaryScreen>& type) { type.NoMembers(); }
};

namespace {

using testing::ElementsAre;

class ScreensTest : public StageTest {
protected:
    // The types must be registered before content can name them. The signal marks a change of
    // state, so whatever a test opens counts as opened after it.
    ScreensTest()
    {
        RegisterType<DiaryScreen>();
        RegisterType<SpecialDiaryScreen>();
        Bus().Fire<GameStateDidChangeSignal>();
    }

    // The fields are written under DiaryScreen but belong to its base class, as it declares no
    // members itself. With a parent given, the copy is made under that screen's transform and is
    // not presented by the window.
    Ref<DiaryScreen> Open(std::string_view fields = "", const Ref<DiaryScreen>& inside = nullptr)
    {
        const auto original = Content::Parse<DiaryScreen>(fmt::format(R"({{"DiaryScreen": {{{}}}}})", fields));
        const auto screen = inside ? Instantiate(original, Ref(&inside->GetTransform())) : Window().Present(original);
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    UIManager& m_manager = *Resolve<UIManager>();
};

TEST_F(ScreensTest, AScreenIsPreparedThenConfiguredThenShown)
{
    // Declared apart from its assignment because the completion callback uses it by reference;
    // that callback runs after Present has returned, when the reference is set.
    Ref<DiaryScreen> screen;
    screen = Window().Present(
        Content::Parse<DiaryScreen>(R"({"SpecialDiaryScreen": {}})"), true,
        [](DiaryScreen& opened) { opened.diary.emplace_back("prepared"); },
        Unowned([&] { screen->diary.emplace_back("completed"); }));
    RunSeconds(FADE_SECONDS);

    EXPECT_THAT(screen->diary, ElementsAre("prepared", "configured", "completed", "shown"));
    EXPECT_TRUE(m_manager.IsViewShowing<SpecialDiaryScreen>());
    // The open screen is also a DiaryScreen by inheritance, but showing is judged by the exact
    // class.
    EXPECT_FALSE(m_manager.IsViewShowing<DiaryScreen>());
}

TEST_F(ScreensTest, TheStackSurvivesScreensClosingOutOfOrder)
{
    const auto bottom = Open(R"("m_viewIsBlocked": false)");
    EXPECT_FALSE(m_manager.ViewIsBlocked());
    const auto middle = Open();
    const auto top = Open(R"("m_viewIsBlocked": false)");
    // The top screen does not block, but the middle one keeps the default and blocks from beneath
    // it. Closing the middle one therefore lifts the block without changing the current screen.
    EXPECT_TRUE(m_manager.ViewIsBlocked());

    middle->Dismiss(false);
    RunFrames(3);
    EXPECT_EQ(m_manager.CurrentViewController(), top);
    EXPECT_FALSE(m_manager.ViewIsBlocked());

    top->Dismiss(false);
    RunFrames(3);
    EXPECT_EQ(m_manager.CurrentViewController(), bottom);

    Resolve<ISceneStateManager>()->SetSceneState(SceneID::Map, SceneState::Intro);
    // The remaining screen does not block, so this block comes from the scene's intro state.
    EXPECT_TRUE(m_manager.ViewIsBlocked());
}

TEST_F(ScreensTest, AHeldBackKeyClosesOneScreen)
{
    const auto lower = Open();
    const auto upper = Open();
    // The key is never released: two seconds of holding must count as one press, not as a repeat
    // that closes the lower screen too.
    InputFeed::KeyDown(Key::Escape);
    RunSeconds(2);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower);
}

TEST_F(ScreensTest, AScreenThatIsClosingPassesTapsToTheOneItUncovers)
{
    const auto lower = Open();
    const auto button = Instantiate(Content::Load<UIButton>("style/PrimaryButton"), Ref(&lower->GetTransform()));
    int taps = 0;
    button->OnTap() += Unowned([&] { ++taps; });
    const auto upper = Window().Present(Content::Parse<DiaryScreen>(R"({"from": "@builtin/style/Modal",
        "DiaryScreen": {}})"));
    RunSeconds(FADE_SECONDS);
    Tap(*button);
    EXPECT_EQ(taps, 0) << "the modal's backdrop holds the taps while it is open";

    upper->Dismiss();
    // No time is run between the dismissal and this tap, so the upper screen still exists but must
    // already let the tap through.
    Tap(*button);
    EXPECT_TRUE(upper) << "still fading out";
    EXPECT_EQ(taps, 1);
}

TEST_F(ScreensTest, TheBackKeyClimbsAsFarAsTheFlagsAllow)
{
    // Three nested screens: the two inner ones pass the back key on to their parent, and the
    // outermost refuses it. Two presses therefore remove the inner two, with two notices in all.
    const auto outer = Open(R"("m_allowAndroidBackDismiss": false)");
    const auto middle = Open(R"("m_backDismissRecursively": true)", outer);
    const auto inner = Open(R"("m_backDismissRecursively": true)", middle);
    int handled = 0;
    for (const auto& screen : {outer, middle, inner})
        screen->OnBackDismiss() += Unowned([&] { ++handled; });

    PressBack();
    PressBack();
    EXPECT_FALSE(middle);
    ASSERT_TRUE(outer);
    EXPECT_EQ(handled, 2);

    // The refusal concerns the back key alone; a recursive dismissal from a child closes the outer
    // screen too.
    Open("", outer)->DismissRecursively();
    RunSeconds(FADE_SECONDS);
    EXPECT_FALSE(outer);
}

TEST_F(ScreensTest, AHardResetClosesWhatOpenedSinceTheLastChangeOfState)
{
    const auto earlier = Open();
    // After this signal the earlier screen stays open but no longer counts for the manager: it
    // does not block, and the reset below passes it by.
    Bus().Fire<GameStateDidChangeSignal>();
    EXPECT_FALSE(m_manager.ViewIsBlocked());
    const auto later = Open();
    const auto inactive = Open();
    // An inactive screen must be closed by the reset too, not overlooked.
    inactive->GetSceneObject().SetActive(false);

    Bus().Fire<GameStateDidHardResetSignal>();
    RunSeconds(FADE_SECONDS);
    EXPECT_TRUE(earlier);
    EXPECT_FALSE(later || inactive || m_manager.CurrentViewController());
}

TEST_F(ScreensTest, TemplatesComeFromThePoolOrTheArchiveByExactClassOrByAnInterfaceOfAFace)
{
    EXPECT_TRUE(Window().GetControllerPrefab<MainNavigationController>());
    EXPECT_TRUE(Window().GetControllerPrefabOfType(*FindType("TourScreen")));
    // The interface is no screen class itself, so the lookup has to find the class that implements
    // it.
    const auto byFace = Window().GetControllerPrefabOfType(TypeOf<INewsFeedScreen>());
    ASSERT_TRUE(byFace);
    EXPECT_EQ(TypeOf(*byFace).Name(), "NewsFeedViewController");

    // A failed lookup gives null and exactly one logged error; it does not throw.
    EXPECT_FALSE(Window().GetControllerPrefab<Nerin::UINavigationController>());
    EXPECT_EQ(TakeErrors("<b>UINavigationController</b> couldn't be found in either pool or archive: Window."), 1);
    EXPECT_FALSE(Resolve<UIViewFactory>()->Create<UIButton>(nullptr));
    EXPECT_EQ(TakeErrors("Unable to load asset bundle for UI View of type UIButton"), 1);
}

TEST_F(ScreensTest, FactoriesMakeInjectedCopiesOfWhatTheArchivesName)
{
    const auto views = Content::Parse<UIViewAssetArchive>(R"({"$type": "UIViewAssetArchive", "m_assetPaths": [
        {"m_id": "Tavro.Retired", "m_assetBundleName": "builtin", "m_assetName": "style/Title"},
        {"m_id": "Tavro.UIButton", "m_assetBundleName": "builtin", "m_assetName": "style/PrimaryButton"}]})");
    const auto props = Content::Parse<UIPropsAssetArchive>(R"({"$type": "UIPropsAssetArchive", "m_assetPaths": [
        {"m_id": "robot", "m_assetBundleName": "builtin", "m_assetName": "tour/Robot"}]})");
    // A container of its own on top of the root one, so that these archives serve this test alone.
    // It has to be built before anything is created from it.
    Container container(Contexts::Root());
    container.BindInstance(views).Queued();
    container.BindInstance(props).Queued();
    container.Build();
    const Ref<Transform> parent = SceneObject::Create("Parent")->GetTransform();

    EXPECT_EQ(container.Create<UIViewFactory>()->Create<UIButton>(parent)->GetTransform().Parent(), parent);

    const Ref<UIProps::Factory> factory = container.Create<UIProps::FactoryImpl>();
    const Ref<SceneObject> closing = SceneObject::Create("Closing");
    // Create returns before the prop is made, so results are read after some frames. The unknown
    // id gives null and a warning.
    const auto robot = factory->Create("robot", parent);
    const auto unknown = factory->Create("kettle", parent);
    const auto orphan = factory->Create("robot", closing->GetTransform());
    // The parent has to go before those frames run: a prop whose parent vanished meanwhile must
    // end as null.
    DestroyImmediate(closing);
    RunFrames(3);
    EXPECT_EQ(robot.Result()->GetTransform().Parent(), parent);
    EXPECT_FALSE(unknown.Result() || orphan.Result());
    EXPECT_EQ(TakeLog(LogLevel::Warning, "`kettle`"), 1);
}

TEST_F(ScreensTest, AWindowLeavesTheRegistryWithoutTakingAnothersEntry)
{
    const Ref<UIWindowProxy> proxy = Resolve<UIWindowProxy>();
    const auto original = Content::Parse<UIWindow>(R"({"Tavro.UIWindow": {}})");
    // Both windows register for the same scene, and the newer takes over the entry. When the older
    // one goes, it must not remove an entry that is no longer its own.
    const Ref<UIWindow> older = Instantiate(original);
    const Ref<UIWindow> newer = Instantiate(original);
    RunFrames();

    DestroyImmediate(older->GetSceneObject());
    EXPECT_EQ(proxy->TryGetActiveWindow(SceneID::Map), newer);
    EXPECT_EQ(proxy->FirstActiveWindow(), newer);

    DestroyImmediate(newer->GetSceneObject());
    EXPECT_FALSE(proxy->TryGetActiveWindow(SceneID::Map));
    // With no entry left for the map, the first active window is the stage's own again.
    EXPECT_EQ(proxy->FirstActiveWindow(), &Window());
}

TEST_F(ScreensTest, TheIgnitionCanStartANavigationStackThatClosesOnlyFromItsFirstScreen)
{
    // An ignition without an initial screen logs one warning and presents nothing.
    Instantiate(Content::Parse(R"({"Tavro.UIWindow": {}, "UIIgnition": {}})"));
    const auto window = Instantiate(Content::Parse<UIWindow>(R"({
        "Tavro.UIWindow": {"m_rootView": "Root"},
        "UIIgnition": {"m_initialViewController": {"DiaryScreen": {}}, "m_embedInNavigationController": true},
        "children": {"Root": {"Canvas": {}, "UIRootView": {}}}})"));
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Trying to present <i>null</i> on UIIgnition"), 1);
    const auto navigation = window->GetComponentInChildren<MainNavigationController>();
    ASSERT_EQ(navigation->ViewControllers.size(), 1u);
    int dismissals = 0;
    navigation->OnDismiss += Unowned([&](MainNavigationController&) { ++dismissals; });

    // With a second screen on the stack the dismiss button does not report a dismissal. Once the
    // back key has returned to the first screen, the same tap reports one and closes the stack.
    navigation->Push(Content::Parse<DiaryScreen>(R"({"DiaryScreen": {}})"), false);
    Tap(*navigation->DismissButton());
    EXPECT_EQ(dismissals, 0);

    PressBack();
    Tap(*navigation->DismissButton());
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(dismissals, 1);
    EXPECT_FALSE(navigation);
}

TEST_F(ScreensTest, ASectionScreenFollowsItsIconBarAndClosesWithIt)
{
    // Has to be added before the content below is parsed, since that refers to it. The glow is
    // active on the selected icon alone.
    Content::AddFile("Icon.json", R"({"Button": {}, "Nerin.UIButton": {}, "Image": {},
        "UIIconView": {"m_button": ".", "m_iconBG": ".", "m_icon": ".", "m_blurContainer": "Glow"},
        "children": {"Glow": {}}})");
    // The null leaves a gap at index 1, so the third icon carries its index 2 explicitly.
    const auto original = Content::Parse<GenericNavigationViewController>(R"({
        "from": "@builtin/style/Screen",
        "GenericNavigationViewController": {"m_iconViewController": "Bar", "m_menuNameText": "Name"},
        "children": {
            "Name": {"from": "@builtin/style/LocalizedTitle"},
            "Bar": {"from": "@builtin/style/Row", "IconViewController": {"m_icons": ["A", null, "C"]}, "children": {
                "A": {"from": "@builtin/Icon"},
                "C": {"from": "@builtin/Icon", "UIIconView": {"m_index": 2}}}}}})");
    const auto screen = Window().Present(original, false, [](GenericNavigationViewController& opened) {
        opened.Prepare({.MenuIndex = 2, .MenuName = "ID_BAG"});
    });
    std::vector<int> tapped;
    screen->OnNavigationTapped += Unowned([&](int index) { tapped.push_back(index); });
    RunFrames(2);
    // Find passes over inactive objects, so the glow it meets belongs to the selected icon, whose
    // name is its parent's.
    const auto highlighted = [&] { return Find(*screen, "Glow")->ParentObject()->Name(); };
    EXPECT_EQ(highlighted(), "C");
    EXPECT_EQ(Find(*screen, "Name")->GetComponent<Nerin::UITextView>()->GetText(), "ID_BAG");

    Tap(*screen, "A");
    EXPECT_EQ(highlighted(), "A");
    EXPECT_THAT(tapped, ElementsAre(0));

    PressBack();
    EXPECT_FALSE(screen);
}

} // namespace

} // namespace Tavro
