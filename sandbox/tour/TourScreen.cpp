/*
 * Connects whatever controls a tour page holds to one line of status text, and gives its buttons
 * something to do. ConfigureViews looks for each kind of control among the children and skips
 * those that are missing, so one class serves differing pages. The button methods load pages,
 * present modals or fire signals, and most results come back through Say, which replaces the text
 * of m_status.
 */
#include "sandbox/tour/TourScreen.h"

#include "engine/content/Content.h"
#include "sandbox/tour/TourLists.h"
#include "signals/GameStateSignals.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/api/util/ComponentExtensions.h"
#include "ui/choice/ChoiceInterfaceView.h"
#include "ui/dropdowns/UIDropdownView.h"
#include "ui/kit/UIWindow.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/modals/InputViewController.h"
#include "ui/modals/ModalIconViewController.h"
#include "ui/modals/MultipageAlertModalViewController.h"
#include "ui/progress/ProgressBarUIView.h"
#include "ui/tabs/UITabsView.h"

#include <numeric>

namespace Sandbox {

using namespace Tavro;

namespace {

constexpr int LIST_LENGTH = 10'000;
constexpr int FULL_CHARGE = 100;
constexpr float CHARGE_STEP = 30;

} // namespace

// The methods listed are the ones meant for buttons. m_depth is left out, so a new screen starts
// at 1 until GoDeeper sets it.
void TourScreen::Describe(TypeBuilder<TourScreen>& type)
{
    type.Field<&TourScreen::m_status>()
        .Field<&TourScreen::m_isMenu>()
        .Method<&TourScreen::Open>()
        .Method<&TourScreen::GoDeeper>()
        .Method<&TourScreen::HardReset>()
        .Method<&TourScreen::Ask>()
        .Method<&TourScreen::AskDangerously>()
        .Method<&TourScreen::Explain>()
        .Method<&TourScreen::Reward>()
        .Method<&TourScreen::Rename>()
        .Method<&TourScreen::Toast>()
        .Method<&TourScreen::Charge>();
}

void TourScreen::ConfigureViews()
{
    ServeControls();
    ServeChoice();
    ServeLists();
    // The robot is loaded only for a page that has a place to show it.
    if (const auto model = GetComponentInChildren<Nerin::Halvorn>())
        ComponentExtensions::ConfigureHalvorn(*this, *model, Content::Load<Transform>("tour/Robot"));
}

void TourScreen::OnShown()
{
    // As in the game, what was open before the change of state is out of reach of the back key and of a reset.
    if (m_isMenu)
        m_signalBus->Fire<GameStateDidChangeSignal>();
}

void TourScreen::ServeControls()
{
    // The handler ignores the index it is given and asks the control for the selected value, which
    // is what the status shows.
    if (const auto tabs = GetComponentInChildren<UITabsView>())
        tabs->OnSelect += {this, [this, tabs](int) { Say("Tab: " + tabs->SelectedValue()); }};
    // Relies on the dropdown having a selection by the time it reports one, since value() needs
    // something to return.
    if (const auto dropdown = GetComponentInChildren<UIDropdownView>())
        dropdown->DidSelect += {this, [this, dropdown](int) { Say("Order: " + dropdown->SelectedValue().value()); }};
    if (const auto bar = GetComponentInChildren<ProgressBarUIView>())
        bar->Set(10, FULL_CHARGE, false);
}

void TourScreen::ServeChoice()
{
    if (const auto choice = GetComponentInChildren<ChoiceInterfaceView>())
        choice->OnOptionChosen += {this, [this](ChoiceInterfaceView::Option to) { Say(fmt::format("Swiped {}", to)); }};
}

void TourScreen::ServeLists()
{
    // Searches by the base class, so the concrete list types need not be named here. Each list is
    // given a vector of its own, because SetData is handed the numbers by move.
    for (const auto& list : GetComponentsInChildren<UIScrollViewBase<int>>()) {
        std::vector<int> numbers(LIST_LENGTH);
        // Counts from 1, so the cells run from 1 to 10,000 and a tapped cell reports the number it
        // shows.
        std::iota(numbers.begin(), numbers.end(), 1);
        list->SetData(std::move(numbers));
        list->OnCellTapped += {this, [this](const int& number) { Say(fmt::format("Picked {}", number)); }};
    }
}

void TourScreen::Say(const std::string& text)
{
    m_status->SetText(text);
}

// Makes a callback that says a text fixed in advance. The callback owns its text, so it can run
// long after the method that asked for it has returned.
Callback<> TourScreen::Saying(std::string text)
{
    return {this, [this, text = std::move(text)] { Say(text); }};
}

// The button supplies the last part of the path: "lists" would load "tour/lists".
void TourScreen::Open(const std::string& page)
{
    Window()->Present(Content::Load<TourScreen>("tour/" + page));
}

void TourScreen::GoDeeper()
{
    // Sets up the new screen from the one that opens it: the first page has depth 1, so the next
    // says "Level 2", and the one opened from there "Level 3".
    Present<TourScreen>(true, {this, [this](TourScreen& inner) {
                                   inner.m_depth = m_depth + 1;
                                   inner.Say(fmt::format("Level {}", inner.m_depth));
                               }});
}

void TourScreen::HardReset()
{
    // Only announces the reset; the work is up to whoever listens.
    m_signalBus->Fire<GameStateDidHardResetSignal>();
}

void TourScreen::Ask()
{
    Present<AlertModalViewController>(
        true, AlertModalViewController::With({.Title = "Leave the lobby?",
                                              .Description = "Your team will start the raid <b>without you</b>.",
                                              .Callback = Saying("You left"),
                                              .CancelCallback = Saying("You stayed"),
                                              .CancelButtonText = "Stay",
                                              .ConfirmButtonText = "Leave"}));
}

void TourScreen::AskDangerously()
{
    // Has no CancelCallback, unlike Ask, so backing out leaves the status text as it was.
    Present<AlertModalViewController>(
        true, AlertModalViewController::With(
                  {.Title = "Destroy three rare boost cores?",
                   .Description = "They will be gone for good, with every level that you have put into them.",
                   .IsDangerous = true,
                   .Callback = Saying("Destroyed")}));
}

void TourScreen::Explain()
{
    const auto prepare = [this](MultipageAlertModalViewController& alert) {
        // Titles, descriptions and image types run in parallel, one entry for each page, so all
        // three must keep as many entries as NumPages says. The second page has no icon.
        alert.Prepare({.NumPages = 3,
                       .Titles = {"Energy", "Walking", "Ready?"},
                       .Descriptions = {"Every card costs energy.", "It comes back as you walk.", "That is all."},
                       .MultiImageTypes = {UIIconType::Energy, UIIconType::None, UIIconType::Energy},
                       .Callback = Saying("Explained"),
                       .ConfirmButtonText = "Got it"});
    };
    Present<MultipageAlertModalViewController>(true, {this, prepare});
}

void TourScreen::Reward()
{
    const ModalIconConfig config{.ButtonText = "Collect",
                                 .Description = "You found some energy.",
                                 .IconType = UIIconType::Energy,
                                 .IconOverlayText = "+25",
                                 .OnButtonClicked = Saying("Collected"),
                                 .ShowOverlay = true,
                                 .Title = "Well done"};
    // The lambda borrows the configuration from this call's stack, so it depends on Present
    // preparing the modal before it returns.
    Present<ModalIconViewController>(true, {this, [&](ModalIconViewController& modal) { modal.Prepare(config); }});
}

void TourScreen::Rename()
{
    // OnConfirm receives the name that was typed, so it cannot be made with Saying, whose text is
    // settled beforehand.
    const InputViewController::InputConfiguration configuration{
        .Title = "Name your companion",
        .Placeholder = "Nickname",
        .ConfirmText = "Save",
        .CharacterLimit = 12,
        .Description = "Only you will see it.",
        .OnConfirm = {this, [this](const std::string& name) { Say("Named " + name); }}};
    Present<InputViewController>(true, {this, [&](InputViewController& input) { input.Prepare(configuration); }});
}

void TourScreen::Toast()
{
    // Four signals in one call, one of each type used here, so whatever shows toasts receives them
    // together.
    m_signalBus->Fire(ShowUIToastSignal{"Purchased!", UIToastType::Success});
    m_signalBus->Fire(ShowUIToastSignal{"The server could not be reached. Try again in a moment.", UIToastType::Error});
    m_signalBus->Fire(ShowUIToastSignal{"Your bag is nearly full", UIToastType::Warning});
    m_signalBus->Fire(ShowUIToastSignal{"A raid has begun nearby", UIToastType::Info});
}

void TourScreen::Charge()
{
    // Needs a progress bar on the page, so the button belongs only on a template that has one.
    const auto bar = GetComponentInChildren<ProgressBarUIView>();
    // From the 10 set in ServeControls, three taps give 40, 70 and 100; further taps stay at the
    // maximum.
    bar->SetValue(std::min(bar->Value() + CHARGE_STEP, bar->MaxValue()));
}

} // namespace Sandbox
