/*
 * Drives single controls through taps, drags and simulated time, then checks what they show and
 * what they report. Place puts a control built from JSON on the stage, Into gathers the events it
 * raises in a list, and InputFeed supplies the fingers and the mouse. Input and clock changes are
 * picked up as frames run, so RunFrames or RunSeconds usually stands between an action and its
 * check. DragTo leaves the finger down so that a preview can be examined, and Release then
 * finishes the swipe.
 */
#include "core/api/rpc/ServerTime.h"
#include "core/config/gates/GlobalGameFeatureGateSettings.h"
#include "engine/animation/Animator.h"
#include "engine/ui/text/Label.h"
#include "sandbox/device/feedback/DeviceAudio.h"
#include "tests/ui/StageTest.h"
#include "ui/api/util/UIGradientUtility.h"
#include "ui/api/util/UIUtility.h"
#include "ui/choice/ChoiceInterfaceView.h"
#include "ui/controls/UIToggle.h"
#include "ui/dropdowns/UIDropdownItemView.h"
#include "ui/dropdowns/UIDropdownView.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/tabs/MenuTabButton.h"
#include "ui/tabs/UITabsView.h"
#include "ui/views/Spinner.h"
#include "ui/views/TimerView.h"
#include "ui/views/UIPipsView.h"
#include "ui/views/UIRedDotView.h"

namespace Tavro {

namespace {

using testing::ElementsAre;
using Option = ChoiceInterfaceView::Option;
using Preview = ChoiceInterfaceView::PreviewState;

class ControlsTest : public StageTest {
protected:
    template <class T>
    static auto Into(std::vector<T>& list)
    {
        // The handler holds a reference, so the list has to outlive the last event that the
        // control raises.
        return Unowned([&list](T value) { list.push_back(value); });
    }

    /// From the middle of the view to that place in it, without letting go.
    Vector2 DragTo(const ChoiceInterfaceView& view, Vector2 normalized)
    {
        const Rect rect = view.GetRectTransform().ScreenRect();
        // A normalized 1 is the edge of the view: on a 200 by 200 view, {0.85, 0.8} ends 85 to the
        // right of the centre and 80 above it.
        const Vector2 end = rect.Center() + Scale(normalized, rect.Size() / 2);
        InputFeed::TouchDown(rect.Center());
        // The press gets a frame of its own, so that the move after it is seen as a drag from the
        // centre.
        RunFrames();
        InputFeed::TouchMove(end);
        RunFrames(2);
        return end;
    }

    void Release(Vector2 point)
    {
        InputFeed::TouchUp(point);
        RunFrames();
    }
};

TEST_F(ControlsTest, AButtonChangesLookAndIgnoresTapsWhileDisabled)
{
    const auto button = Place<UIButton>(R"({"from": "@builtin/style/PrimaryButton",
        "Tavro.UIButton": {"m_states": [{"State": "Primary", "Button": "Lit"}, {"State": "Inactive", "Button": "Dim"}]},
        "children": {"Lit": {"active": false}, "Dim": {"active": false}}})");
    button->SetPrimary();
    button->SetInactive();
    // m_states lists only Primary and Inactive, and this call leaves the button in the state it
    // had.
    button->SetCollected();
    EXPECT_EQ(button->ButtonState(), UIButtonStates::Inactive);
    EXPECT_TRUE(Find(*button, "Dim") && !Find(*button, "Lit"));

    int taps = 0;
    button->OnTap() += Unowned([&] { ++taps; });
    // The disabled pass comes first because taps is never reset: it must still be 0 there, and the
    // enabled pass brings it to 1.
    for (const bool isDisabled : {true, false}) {
        button->SetDisabled(isDisabled);
        Tap(*button);
        EXPECT_EQ(taps, isDisabled ? 0 : 1);
        EXPECT_EQ(button->Opacity(), isDisabled ? 0.5f : 1);
    }
}

TEST_F(ControlsTest, ThePointerIsOverTheUiOnlyAboveSomethingThatCanBeHit)
{
    const auto button = Place<UIButton>(
        R"({"from": "@builtin/style/PrimaryButton", "RectTransform": {"anchor": "TopLeft", "size": [100, 50]}})");
    const Vector2 inside = button->GetRectTransform().ScreenRect().Center();
    const Vector2 outside{400, 900};

    InputFeed::MouseMove(inside);
    RunFrames();
    EXPECT_TRUE(UIUtility::IsPointerOverUIElement());
    InputFeed::MouseMove(outside);
    RunFrames();
    EXPECT_FALSE(UIUtility::IsPointerOverUIElement());

    // A second finger does not move the mouse; it counts only where the device has touches.
    InputFeed::TouchDown(outside);
    // The mouse and the first finger are both off the button, so only this second finger can make
    // the answer true.
    InputFeed::TouchDown(inside, 1);
    RunFrames();
    EXPECT_TRUE(UIUtility::IsPointerOverUIElement());
    // The finger is still down on the button, but without touch support the mouse alone decides,
    // and it is outside.
    InputFeed::SetTouchSupported(false);
    EXPECT_FALSE(UIUtility::IsPointerOverUIElement());
    // InputFeed is not owned by this test, so the setting is put back for whatever runs next.
    InputFeed::SetTouchSupported(true);
}

TEST_F(ControlsTest, AToggleCanRefuseAndCanBeSetQuietly)
{
    const auto toggle = Place<UIToggle>(
        R"({"UIToggle": {"m_onObject": "On", "m_offObject": "Off"}, "children": {"On": {}, "Off": {}}})");
    std::vector<bool> rejected, changes;
    toggle->OnToggleRejected += Into(rejected);
    toggle->ValueChanged += Into(changes);
    // Only turning on is accepted. The first tap asks for true and passes; the second asks for
    // false and is refused, so rejected holds the value that was wanted, not the current one.
    toggle->ShouldAcceptTogglePredicate = [](bool wanted) { return wanted; };

    Tap(*toggle);
    Tap(*toggle);
    EXPECT_TRUE(toggle->IsOn() && Find(*toggle, "On") && !Find(*toggle, "Off"));
    EXPECT_THAT(rejected, ElementsAre(false));

    // Setting the value from code does not ask the predicate, which would refuse false. The second
    // argument keeps ValueChanged quiet, so changes still holds just the first tap, yet the On and
    // Off objects do switch.
    toggle->SetToggleValue(false, false);
    EXPECT_TRUE(!Find(*toggle, "On") && Find(*toggle, "Off"));
    EXPECT_THAT(changes, ElementsAre(true));
}

TEST_F(ControlsTest, ADropdownReportsOnlyANewChoice)
{
    const auto dropdown =
        Place<UIDropdownView>(R"({"from": "@builtin/style/Dropdown", "RectTransform": {"size": [300, 56]}})");
    std::vector<int> choices;
    dropdown->DidSelect += Into(choices);
    dropdown->Configure({"Ash", "Birch", "Cedar"}, 1, true);
    Tap(*dropdown);
    RunSeconds(FADE_SECONDS);
    const auto items = dropdown->GetComponentsInChildren<UIDropdownItemView>();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(dropdown->GetText(), "Birch");

    // Birch is already selected, so this tap reports nothing; Cedar, tapped next, gives the only
    // entry in choices.
    Tap(*items[1]);
    Tap(*items[2]);
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(dropdown->GetText(), "Cedar");
    Tap(*items[0]); // The list has closed.
    // A choice made from code changes the selected value without raising DidSelect. Valid indices
    // here are 0 to 2, and 3 throws.
    dropdown->SetSelectedIndex(1);
    EXPECT_EQ(dropdown->SelectedValue(), "Birch");
    EXPECT_THAT(choices, ElementsAre(2));
    EXPECT_THROW(dropdown->SetSelectedIndex(3), OutOfRangeError);
}

TEST_F(ControlsTest, TabsSkipTheDisabledAndRefuseFriendsWhileThatIsOff)
{
    using enum UITabsView::MenuTabIcon;
    const auto tabs = Place<UITabsView>(R"({"from": "@builtin/style/Tabs"})");
    std::vector<int> selections;
    tabs->OnSelect += Into(selections);
    EXPECT_EQ(tabs->SelectedValue(), "");

    // There are three tabs but two icons, so Other falls back to the default icon.
    tabs->SetTabs({"Friends", "Bag", "Other"}, {MENU_TAB_ICON_PROFILE_FRIENDS, MENU_TAB_ICON_ITEMS});
    // Disabling the selected tab moves the selection to the next enabled one: from 0 to 1, then
    // from 1 to 2, which is where the reported 1 and 2 come from. Enabling 0 again does not move
    // it back.
    tabs->SetIndexEnabled(0, false);
    tabs->SetIndexEnabled(1, false);
    tabs->SetIndexEnabled(0, true);
    // Bag is disabled and has no button, so position 1 here is the second button shown, Other,
    // whereas SetIndexEnabled counts all three tabs.
    tabs->SetTabPip(1, true);
    RunFrames(3);
    const auto buttons = tabs->GetComponentsInChildren<MenuTabButton>();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(tabs->SelectedIconValue(), MENU_TAB_ICON_DEFAULT);
    EXPECT_TRUE(buttons[1]->GetText() == "Other" && buttons[1]->PipViewEnabled() && buttons[1]->GetSprite());

    Resolve<GlobalGameFeatureGateSettings>()->SetFeatureDisabled(FeatureGate::FriendsAndSocial, true);
    // With the feature off, tapping Friends opens an alert instead of selecting, so selections
    // gains no entry.
    Tap(*buttons[0]);
    EXPECT_TRUE(Scenes::FindComponent<AlertModalViewController>());
    EXPECT_THAT(selections, ElementsAre(1, 2));
}

TEST_F(ControlsTest, ASwipePreviewsAndChoosesItsMajorDirection)
{
    const auto view =
        Place<ChoiceInterfaceView>(R"({"RectTransform": {"size": [200, 200]}, "ChoiceInterfaceView": {}})");
    view->SetOptionDisabled(Option::Up, true);
    // The axis with the larger distance wins, and a swipe must go far enough: 0.85 does, 0.75 does
    // not. The second case fails on distance and not because its axes are equal, since the fourth
    // is held to the corner, ties, and still goes sideways to Left. A disabled option is still
    // reported, with the Disabled flag added.
    const std::tuple<Vector2, Preview, std::vector<Option>> CASES[] = {
        {{0.85f, 0.8f}, Preview::RightPreview, {Option::Right}},
        {{0.75f, 0.75f}, Preview::DefaultPreview, {}},
        {{-0.5f, -0.9f}, Preview::DownPreview, {Option::Down}},
        {{-2, 2.5f}, Preview::LeftPreview, {Option::Left}}, // Beyond the corner is a tie.
        {{0, 0.9f}, Preview::DisabledUpPreview, {Option::Up | Option::Disabled}},
    };
    std::vector<Option> chosen;
    view->OnOptionChosen += Into(chosen);
    for (const auto& [position, preview, expected] : CASES) {
        const Vector2 end = DragTo(*view, position);
        EXPECT_EQ(view->State, preview);
        Release(end);
        EXPECT_EQ(view->State, Preview::None);
        // The exchange empties the list, so each case sees only its own choice.
        EXPECT_EQ(std::exchange(chosen, {}), expected);
    }

    const Vector2 end = DragTo(*view, {1, 0});
    // Losing interactivity in the middle of a drag drops the preview at once, and the later
    // release chooses nothing.
    view->SetInteractable(false);
    EXPECT_EQ(view->State, Preview::None);
    Release(end);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(ControlsTest, ASwipeDrivesTheAnimatorParametersThatAreMarkedPresent)
{
    // Only the Y position and the refused-right trigger have m_hasValue set. Y gives no name and
    // so uses its default, ChoiceDragPosY; X is not marked, so its parameter stays 0 although the
    // drag goes 0.9 to the right.
    const auto view = Place<ChoiceInterfaceView>(R"({"RectTransform": {"size": [200, 200]}, "Animator": {},
        "ChoiceInterfaceView": {"m_disabledOptions": "Right"},
        "BinaryChoiceAnimationController": {
            "m_choiceDragPosYAnimParamName": {"m_hasValue": true},
            "m_disabledRightOptionAnimTriggerName": {"Value": "Refused", "m_hasValue": true}}})");
    const Ref<Animator> animator = view->GetComponent<Animator>();

    const Vector2 end = DragTo(*view, {0.9f, 0.5f});
    RunSeconds(1);
    EXPECT_NEAR(animator->GetFloat("ChoiceDragPosY"), 0.05f, 0.001f);
    EXPECT_EQ(animator->GetFloat("ChoiceDragPosX"), 0);
    Release(end);
    EXPECT_TRUE(animator->GetBool("Refused"));
    // Showing the view again clears the trigger, so an old refusal does not carry over.
    view->Show();
    EXPECT_FALSE(animator->GetBool("Refused"));
}

TEST_F(ControlsTest, TapsAndSwipesAreHeard)
{
    const auto button = Place<UIButton>(R"({"from": "@builtin/style/PrimaryButton"})");
    Tap(*button);
    button->SetAudioEvent(TavroAudioEventName::None);
    Tap(*button);

    const auto view = Place<ChoiceInterfaceView>(R"({"RectTransform": {"size": [200, 200]}, "ChoiceInterfaceView": {},
        "ChoiceViewAudio": {"m_dragAudioEventName": "Tab", "m_swipeLeftAudioEventName": "Confirm"}})");
    Release(DragTo(*view, {-1, 0}));
    view->SetOptionDisabled(Option::Left, true);
    Release(DragTo(*view, {-1, 0}));

    const auto& audio = GetDevice().Get<Sandbox::DeviceAudio>();
    // The second button tap is silent because its event is None. Each drag plays Tab, but Confirm
    // follows only the first, as Left is disabled for the second.
    EXPECT_THAT(audio.Played(),
                ElementsAre("event:/SFX/ButtonClick", "event:/SFX/Tab", "event:/SFX/Confirm", "event:/SFX/Tab"));
    EXPECT_FALSE(audio.FindSound("event:/SFX/Tab")->isPlaying);
}

TEST_F(ControlsTest, ASpinnerStaysItsLeastTimeAndANewShowCancelsTheHide)
{
    const auto spinner = Place<Spinner>(R"({"from": "@builtin/style/Spinner"})");
    spinner->Show();
    RunSeconds(0.2);
    spinner->Hide();
    // This makes 0.7 seconds since Show, still short of the least time; the next 0.1 passes it,
    // and the delayed hide takes place.
    RunSeconds(0.5);
    EXPECT_TRUE(Find(*spinner, "Wheel"));
    RunSeconds(0.1);
    EXPECT_FALSE(Find(*spinner, "Wheel"));

    spinner->Show();
    spinner->Hide();
    spinner->Show();
    RunSeconds(2);
    EXPECT_TRUE(Find(*spinner, "Wheel"));
    // The spinner has now been up for 2 seconds, so there is nothing left to wait for and it hides
    // without another frame.
    spinner->Hide();
    EXPECT_FALSE(Find(*spinner, "Wheel"));
}

TEST_F(ControlsTest, ATimerCountsDownOnTheServersClock)
{
    const auto timer = Place<TimerView>(R"({"Image": {}, "TimerView": {"m_progressImage": ".", "m_backgroundImage": ".",
        "m_simplifyTimer": true, "m_simplifiedTimerFormat": "{0} days"}})");
    const DateTime end(2030, 1, 1);
    timer->Configure(end.AddSeconds(-100), end);
    // The timer spans 100 seconds, so 90 left fills 0.9. The fill is held between 0 and 1: 76
    // hours left is before the start and gives 1, and -5 gives 0. Text rounds down, so 76 hours
    // reads as 3 days and 9.5 seconds as 00:09.
    const std::tuple<double, std::string, float, Color> CASES[] = {
        {76 * 3600, "3 days", 1, Color::White()},
        {90, "01:30", 0.9f, Color::White()},
        {9.5, "00:09", 0.095f, Color::Red()},
        {-5, "00:00", 0, Color::Red()},
    };
    for (const auto& [secondsLeft, text, fill, color] : CASES) {
        ServerTime::SetUTCNow(end.AddSeconds(-secondsLeft));
        RunFrames();
        EXPECT_EQ(timer->GetComponentInChildren<Label>()->GetText(), text);
        EXPECT_FLOAT_EQ(timer->GetComponent<Image>()->FillAmount(), fill);
        EXPECT_EQ(timer->BackgroundColor(), color);
    }
}

TEST_F(ControlsTest, ARedDotFollowsItsProviders)
{
    struct Provider final : RedDotConditionProvider {
        bool ShouldShow() override { return isDue; }
        bool isDue = false;
    };
    // The null entry checks that an empty slot in the provider list is tolerated.
    const auto dot = Place<UIRedDotView>(R"({"UIRedDotView": {"m_conditionProviders": [null]}})");
    const Ref<Provider> provider = CreateComponent<Provider>();
    dot->AddProvider(provider);
    provider->isDue = true;
    // Providers are asked at intervals and not every frame: the dot is still hidden after 1.5
    // seconds and has appeared by 2.5. Clearing them hides it without that wait.
    RunSeconds(1.5);
    EXPECT_TRUE(dot->Hidden());
    RunSeconds(1);
    EXPECT_FALSE(dot->Hidden());
    dot->ClearProviders();
    EXPECT_TRUE(dot->Hidden());
}

TEST_F(ControlsTest, NewPipsReplaceTheOld)
{
    const auto row = Place<UIPipsView>(R"({"UIPipsView": {}})");
    row->GeneratePips(0, 5);
    // Three pips remain, not eight, because the second call replaces the first five. Its 2 gives
    // the first two pips a border of 7 and leaves the third with none.
    row->GeneratePips(2, 3);
    RunFrames();
    std::vector<float> borders;
    for (const Ref<UIPipView>& pip : row->GetComponentsInChildren<UIPipView>())
        borders.push_back(pip->GetImage()->BorderWidth());
    EXPECT_THAT(borders, ElementsAre(7, 7, 0));
}

TEST(UIGradientUtilityTest, TheFirstCoordinateRunsAlongTheGradient)
{
    using namespace UIGradientUtility;
    const Rect rect{10, 20, 200, 100};
    // The rect covers x from 10 to 210 and y from 20 to 120. At 0 degrees the right edge maps to
    // 1; at 90 degrees the edge at y = 120 maps to 0, so the gradient runs towards smaller y.
    EXPECT_TRUE(Approximately(LocalPositionMatrix(rect, RotationDir(0)) * Vector2{210, 70}, {1, 0.5f}));
    EXPECT_TRUE(Approximately(LocalPositionMatrix(rect, RotationDir(90)) * Vector2{110, 120}, {0, 0.5f}));
}

} // namespace

} // namespace Tavro
