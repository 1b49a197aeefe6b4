/*
 * Drives the alert, multipage, icon and input modals and the toasts as a player would, then
 * compares what they show and which callbacks they ran. Open hands a modal its options while it is
 * being presented, Noting makes callbacks that append a word to the shared m_answers, and the
 * tests read the order and number of answers from that list. The toasts are raised by signals on
 * the bus instead and are looked up in the scene. Much of the checking depends on time, so the
 * frames and seconds run between steps are part of what is tested.
 */
#include "engine/input/Screen.h"
#include "engine/ui/text/Label.h"
#include "signals/UISignals.h"
#include "tests/ui/StageTest.h"
#include "ui/controls/UIButton.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/modals/InputViewController.h"
#include "ui/modals/ModalInfoContentGenerator.h"
#include "ui/modals/MultipageAlertModalViewController.h"
#include "ui/toasts/UIToastView.h"

namespace Tavro {

namespace {

using testing::ElementsAre;

class ModalsTest : public StageTest {
protected:
    // Prepare runs inside Present, before the modal is returned. The false skips the gradual
    // appearance that AnAlertTakesNoTapUntilItHasAppeared asks for with true, so two frames are
    // enough before tapping.
    template <class Modal, class Options>
    Ref<Modal> Open(const Options& options)
    {
        const auto modal = Window().Present<Modal>(false, Unowned([&](Modal& opened) { opened.Prepare(options); }));
        RunFrames(2);
        return modal;
    }

    // The word is copied into the callback, but the fixture is held by pointer, so it has to
    // outlive the modal.
    Callback<> Noting(std::string answer)
    {
        return Unowned([this, answer] { m_answers.push_back(answer); });
    }

    // Gives the names of the usable buttons, joined by spaces in the order found. Inactive objects
    // are not searched and disabled buttons are skipped, so either way of withdrawing a button
    // removes it from the text.
    static std::string Buttons(const Component& modal)
    {
        std::vector<std::string> names;
        for (const Ref<UIButton>& button : modal.GetComponentsInChildren<UIButton>()) {
            if (!button->Disabled())
                names.push_back(button->ObjectName());
        }
        return Text::Join(" ", names);
    }

    static std::string TextOf(const Component& modal, std::string_view name)
    {
        return Find(modal, name)->GetComponent<Label>()->GetText();
    }

    std::vector<std::string> m_answers;
};

using Alert = AlertModalViewController;
using Pages = MultipageAlertModalViewController;

TEST_F(ModalsTest, TheOptionsChooseAnAlertsButtons)
{
    // In the second case HideConfirmButton is set as well, yet DangerousConfirm stays: the flag
    // hides the normal button alone.
    const std::pair<Alert::Options, std::string> CASES[] = {
        {{}, "Cancel Confirm"},
        {{.IsDangerous = true, .HideConfirmButton = true}, "Cancel DangerousConfirm"},
        {{.HideCancelButton = true}, "Confirm"},
        {{.HideConfirmButton = true}, "Cancel"},
    };
    for (const auto& [options, buttons] : CASES)
        EXPECT_EQ(Buttons(*Open<Alert>(options)), buttons);
}

TEST_F(ModalsTest, TheConfirmTextNamesTheNormalConfirmAndTheDangerousOneKeepsItsOwn)
{
    // Both alerts are given "Update" as their confirm text; the dangerous button still reads
    // "Confirm".
    const std::tuple<bool, std::string_view, std::string_view> CASES[] = {
        {false, "Confirm", "Update"},
        {true, "DangerousConfirm", "Confirm"},
    };
    for (const auto& [isDangerous, button, caption] : CASES) {
        const auto alert = Open<Alert>(Alert::Options{.IsDangerous = isDangerous, .ConfirmButtonText = "Update"});
        EXPECT_EQ(Find(*alert, button)->GetComponentInChildren<Label>()->GetText(), caption) << button;
    }
}

TEST_F(ModalsTest, TheFirstAnswerIsFinalUnlessTheAlertIsPersistent)
{
    Alert::Options options{.Callback = Noting("yes"), .CancelCallback = Noting("no")};
    // The returned reference turns false once the alert is destroyed, so the result tells whether
    // it survived its answers. The fade has to run first, as a closing alert still exists until it
    // ends.
    const auto answerThrice = [&] {
        const Ref<Alert> alert = Open<Alert>(options);
        for (const char* button : {"Confirm", "Cancel", "Confirm"})
            Tap(*alert, button);
        RunSeconds(FADE_SECONDS);
        return alert;
    };
    EXPECT_FALSE(answerThrice());
    // The exchange empties the list, so that the persistent alert's three answers are counted from
    // nothing.
    EXPECT_THAT(std::exchange(m_answers, {}), ElementsAre("yes"));

    options.IsPersistentModal = true;
    EXPECT_TRUE(answerThrice());
    EXPECT_THAT(m_answers, ElementsAre("yes", "no", "yes"));
}

TEST_F(ModalsTest, TheBackKeyCancelsAnAlertAlsoWithoutACancelButton)
{
    for (const bool hidesCancel : {false, true}) {
        const auto alert = Open<Alert>(
            Alert::Options{.HideCancelButton = hidesCancel, .Callback = Noting("yes"), .CancelCallback = Noting("no")});
        PressBack();
        EXPECT_FALSE(alert) << "hides cancel: " << hidesCancel;
    }
    // One "no" for each alert: hiding the button takes away neither the back key nor the cancel
    // callback.
    EXPECT_THAT(m_answers, ElementsAre("no", "no"));
}

TEST_F(ModalsTest, AnAlertTakesNoTapUntilItHasAppeared)
{
    const auto alert = Window().Present<Alert>(true, Alert::With({.Callback = Noting("yes")}));
    RunFrames(); // Laid out.
    const Vector2 confirm = RectTransform::Of(*Find(*alert, "Confirm")).ScreenRect().Center();
    // The position is fed in directly while the alert is still appearing. Two early gestures are
    // tried: a whole tap, and a press that begins now and is released over the same button after
    // the fade. Neither may answer.
    InputFeed::Tap(confirm);
    InputFeed::TouchDown(confirm);
    RunSeconds(FADE_SECONDS);
    InputFeed::TouchUp(confirm);
    RunFrames(2);
    EXPECT_THAT(m_answers, ElementsAre());

    Tap(*alert, "Confirm");
    EXPECT_THAT(m_answers, ElementsAre("yes"));
}

TEST_F(ModalsTest, AnAlertWhoseCallbackThrowsCanStillBeCancelled)
{
    // The exception ends up in the log as one error. An answer that failed does not count as the
    // first one, so the alert stays open and the back key can still cancel it.
    const auto alert =
        Open<Alert>(Alert::Options{.Callback = [] { throw Error("no luck"); }, .CancelCallback = Noting("no")});
    Tap(*alert, "Confirm");
    EXPECT_EQ(TakeErrors("no luck"), 1);
    PressBack();
    EXPECT_FALSE(alert);
    EXPECT_THAT(m_answers, ElementsAre("no"));
}

TEST_F(ModalsTest, AMultipageAlertIsAnsweredOnItsLastPage)
{
    // Three pages get two titles and one picture, so the last page has neither: its title must
    // read empty and its picture must be hidden, not carried over from an earlier page.
    const auto alert = Open<Pages>(Pages::Options{
        .NumPages = 3, .Titles = {"One", "Two"}, .MultiImageTypes = {UIIconType::Energy}, .Callback = Noting("yes")});
    // The lit mark is a child of its pip, so the pip's place among its siblings is the page's
    // index, counted from 0.
    const auto litPip = [&] { return Find(*alert, "Lit")->GetTransform().Parent()->SiblingIndex(); };
    EXPECT_EQ(alert->GetComponentsInChildren<AlertModalPip>().size(), 3u);
    EXPECT_EQ(Buttons(*alert), "Next");
    EXPECT_TRUE(Find(*alert, "Picture") && !Find(*alert, "Banner"));

    // Two calls reach the last page and the third must stay there. The method is called directly
    // because the last page shows no Next button to tap.
    for (int i = 0; i < 3; ++i)
        alert->OnNext();
    EXPECT_EQ(litPip(), 2);
    EXPECT_EQ(TextOf(*alert, "Title"), "");
    EXPECT_EQ(Buttons(*alert), "Previous Cancel Confirm");
    EXPECT_FALSE(Find(*alert, "Picture"));

    Tap(*alert, "Previous");
    EXPECT_EQ(litPip(), 1);
    EXPECT_EQ(TextOf(*alert, "Title"), "Two");

    // A single page is first and last at once, so neither Next nor Previous shows. Informative
    // leaves Cancel alone, and dangerous brings Confirm back beside it.
    EXPECT_EQ(Buttons(*Open<Pages>(Pages::Options{.NumPages = 1, .IsInformative = true})), "Cancel");
    EXPECT_EQ(Buttons(*Open<Pages>(Pages::Options{.NumPages = 1, .IsDangerous = true, .IsInformative = true})),
              "Cancel Confirm");
}

TEST_F(ModalsTest, AHelpTopicBecomesAnIconModalThatActsOnce)
{
    // The second argument is appended to the topic's description, and the icon type None leaves
    // the picture hidden.
    const ModalIconConfig config = CreateComponent<ModalInfoContentGenerator>()->GenerateModalForInfo(
        InfoModalType::Gifting, " More.", "", Noting("read"), UIIconType::None);
    const auto modal = Open<ModalIconViewController>(config);
    EXPECT_EQ(TextOf(*modal, "Title"), "ID_HELP_129_NAME");
    EXPECT_EQ(TextOf(*modal, "Description"), "ID_HELP_129_DESC More.");
    EXPECT_EQ(TextOf(*modal, "Caption"), "ID_BUTTON_CONFIRM");
    EXPECT_FALSE(Find(*modal, "Picture"));

    Tap(*modal, "Confirm");
    Tap(*modal, "Confirm");
    EXPECT_THAT(m_answers, ElementsAre("read"));
}

TEST_F(ModalsTest, InputIsCountedEscapedAndDeliveredAfterClosing)
{
    // The limit counts characters, not bytes: "Zoë" is 3, though its last letter takes two bytes
    // in UTF-8. Typing "<3" makes 5, and the counter keeps to that even though the delivered text
    // has "<" written out as "&lt;".
    InputViewController::InputConfiguration configuration{
        .Text = "Zoë", .CharacterLimit = 12, .OnConfirm = Unowned([this](const std::string& text) {
                                                 m_answers.push_back(text);
                                             })};
    const auto input = Open<InputViewController>(configuration);
    EXPECT_EQ(TextOf(*input, "Counter"), "3/12");
    Tap(*input, "Field");
    InputFeed::TypeText("<3");
    Tap(*input, "Confirm");
    Tap(*input, "Confirm");
    EXPECT_EQ(TextOf(*input, "Counter"), "5/12");
    // Nothing is delivered yet: the callback waits until the modal has closed, and the second
    // Confirm adds no second answer.
    EXPECT_TRUE(m_answers.empty());
    RunSeconds(1);
    EXPECT_THAT(m_answers, ElementsAre("Zoë&lt;3"));

    // A limit of 0 shows no counter. Close then leaves without calling OnConfirm, so the one
    // earlier answer remains the only one.
    configuration.CharacterLimit = 0;
    const auto closed = Open<InputViewController>(configuration);
    EXPECT_FALSE(Find(*closed, "Counter") || Find(*closed, "Description"));
    Tap(*closed, "Close");
    RunSeconds(1);
    EXPECT_FALSE(closed);
    EXPECT_EQ(m_answers.size(), 1u);
}

TEST_F(ModalsTest, ToastsStackSlideInAndLeaveAfterFiveSecondsOrATap)
{
    // During the tutorial a toast appears only if its signal's last argument is true, so "Dropped"
    // never shows and two remain.
    Resolve<Sandbox::UiStage>()->isInTutorial = true;
    Bus().Fire(ShowUIToastSignal{"Dropped", UIToastType::Info, false});
    Bus().Fire(ShowUIToastSignal{"First", UIToastType::Success, true});
    Bus().Fire(ShowUIToastSignal{"Second", UIToastType::Error, true});
    const auto toasts = Scenes::FindComponents<UIToastView>();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_NE(toasts[0]->TargetGraphic()->GetColor(), toasts[1]->TargetGraphic()->GetColor());
    const auto place = [&](size_t i) { return toasts[i]->GetRectTransform().ScreenRect(); };

    RunFrames(2);
    // After two frames the toast is laid out at its resting place but still fully transparent.
    // That makes this the reference for the slide, which a few frames later has it more than 50
    // units to the right.
    const Rect home = place(0);
    EXPECT_EQ(toasts[0]->Opacity(), 0);
    RunFrames(3);
    EXPECT_GT(place(0).x, home.x + 50);
    RunSeconds(0.5);
    EXPECT_NEAR(place(0).x, home.x, 1);
    EXPECT_LT(place(1).YMax(), home.y);
    // Where they rest, toasts stand at the top of the screen, centred and within it, in a column wide enough for a
    // line of text.
    EXPECT_NEAR(home.x + home.XMax(), Screen::Size().x, 1);
    EXPECT_GT(RectTransform::Of(*toasts[0]->GetTransform().Parent()).ScreenRect().width, Screen::Size().x * 0.6f);
    EXPECT_GT(home.y, Screen::Size().y * 0.85f);
    EXPECT_LE(home.YMax(), Screen::Size().y);

    Tap(*toasts[0]);
    RunSeconds(FADE_SECONDS);
    EXPECT_FALSE(toasts[0]);
    // The second toast is now just short of its five seconds and must still be at rest; the 0.6 s
    // that follow carry it past them.
    RunSeconds(3.7);
    EXPECT_NEAR(place(1).x, home.x, 1);
    RunSeconds(0.6);
    EXPECT_FALSE(toasts[1]);
}

TEST_F(ModalsTest, AToastTakesOnlyTheTapsOnItsBubbleWhichStandsClearOfTheCloseButtonBeneath)
{
    // Beneath the toasts, a screen that takes taps everywhere, with the screens' close button in its corner.
    int closed = 0;
    int tapped = 0;
    // The image has no opacity but still takes taps. It is placed before the close button, so that
    // the button lies above it and receives the tap on the corner.
    const auto screen =
        Place<UIButton>(R"({"Image": {"color": "#00000000"}, "Button": {}, "Tavro.UIButton": {"m_textView": null}})");
    screen->OnTap() += Unowned([&] { ++tapped; });
    const auto close = Place<UIButton>(R"({"from": "@builtin/style/CloseButton"})");
    close->OnTap() += Unowned([&] { ++closed; });
    Bus().Fire(ShowUIToastSignal{"Saved", UIToastType::Success, true});
    Bus().Fire(ShowUIToastSignal{"A longer message, of the kind that a refusal brings, which takes the whole column",
                                 UIToastType::Error, true});
    RunSeconds(0.6);
    const auto toasts = Scenes::FindComponents<UIToastView>();
    ASSERT_EQ(toasts.size(), 2u);
    // The target graphic is the visible bubble; the toast's own rectangle is the whole column and
    // would be the wrong thing to measure.
    const auto bubble = [](const UIToastView& toast) { return RectTransform::Of(*toast.TargetGraphic()).ScreenRect(); };
    const Rect corner = close->GetRectTransform().ScreenRect();
    for (const Ref<UIToastView>& toast : toasts)
        EXPECT_FALSE(bubble(*toast).Overlaps(corner));
    InputFeed::Tap(corner.Center());
    RunFrames(2);
    EXPECT_EQ(closed, 1);

    // Beside the short message's bubble, in the toasts' column, the tap goes to the screen.
    const Rect column = toasts[0]->GetRectTransform().ScreenRect();
    // A bubble under half the column's width leaves room beside it, so that a point 4 units inside
    // the column's left edge misses it.
    ASSERT_LT(bubble(*toasts[0]).width, column.width / 2);
    InputFeed::Tap({column.x + 4, bubble(*toasts[0]).Center().y});
    RunFrames(2);
    EXPECT_EQ(tapped, 1);
    EXPECT_TRUE(toasts[0] && toasts[1]) << "both toasts still up";

    Tap(*toasts[0]->TargetGraphic());
    RunSeconds(FADE_SECONDS);
    EXPECT_FALSE(toasts[0]);
    // Still 1: the tap that dismissed the toast did not reach the screen beneath as well.
    EXPECT_EQ(tapped, 1);
}

} // namespace

} // namespace Tavro
