/*
 * Launches the UI tour scene on its own and works through its menu by taps, drags, typed text and
 * keys, checking the words on screen and taking pictures. Show, BackTo and Open pair an action or
 * a wait with a short settling time. The Try functions build on these, and each has to start on
 * the menu and leave the tour there again, since the next one taps a menu button straight away.
 */
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/tour/TourLists.h"
#include "sandbox/tour/TourScreen.h"
#include "ui/api/screens/IUIManager.h"

namespace Sandbox {

namespace {

constexpr const char* MENU_TITLE = "A tour of the UI";
constexpr double FADE_SECONDS = 0.4;

// The text proves that the screen has come up; the extra 0.4 s lets it settle, so that the picture
// doesn't catch it half shown.
void Show(Journey& journey, std::string_view text, std::string_view picture)
{
    journey.WaitForText(text);
    journey.RunSeconds(FADE_SECONDS);
    journey.Screenshot(picture);
}

void BackTo(Journey& journey, std::string_view text)
{
    journey.Back();
    journey.WaitForText(text);
    journey.RunSeconds(FADE_SECONDS);
}

void Open(Journey& journey, std::string_view button)
{
    journey.Tap(button);
    journey.RunSeconds(FADE_SECONDS);
}

void TryAlerts(Journey& journey)
{
    Open(journey, "Alerts and toasts");
    journey.Tap("Question");
    Show(journey, "Leave the lobby?", "alert");
    // Back has to count as an answer to the question too: the page underneath then says that the
    // player stayed.
    BackTo(journey, "You stayed");

    journey.Tap("Danger");
    Show(journey, "gone for good", "dangerous-alert");
    Open(journey, "Confirm");
    journey.WaitForText("Destroyed");

    journey.Tap("Pages");
    Show(journey, "Every card costs energy", "first-page");
    journey.Tap("Next");
    journey.Tap("Next");
    Show(journey, "That is all", "last-page");
    Open(journey, "Got it");
    journey.WaitForText("Explained");

    journey.Tap("Reward");
    Show(journey, "Well done", "icon-modal");
    Open(journey, "Collect");
    journey.WaitForText("Collected");

    journey.Tap("Text input");
    journey.Tap("Field");
    // The field stops at 12 characters, so of this name only "<b>Sprocket" and the space after it
    // fit: 3 + 8 + 1 = 12. The tag must come out as plain letters in the result below, not turn
    // the text bold.
    journey.Type("<b>Sprocket the Great");
    Show(journey, "12/12", "input");
    journey.Expect(Sight::LinesOf("Name your companion") == 1, "the title on one line");
    Open(journey, "Save");
    journey.WaitForText("Named <b>Sprocket");

    journey.Tap("Toasts");
    Show(journey, "A raid has begun nearby", "toasts");
    journey.Tap("Purchased!");
    journey.RunSeconds(FADE_SECONDS);
    // Both halves matter: the tapped toast has gone, while its neighbour still stands. That one is
    // then left to go without a tap.
    journey.Expect(!Sight::ShowsText("Purchased!") && Sight::ShowsText("nearly full"), "only the tapped toast to go");
    journey.WaitForNoText("nearly full");
    BackTo(journey, MENU_TITLE);
}

void TryControls(Journey& journey)
{
    Open(journey, "Controls");
    journey.Tap("Friends");
    journey.WaitForText("Tab: Friends");
    journey.Tap("Music");
    journey.Tap("Charge");
    Show(journey, "40", "controls");
    journey.Tap("Newest");
    Show(journey, "Rarity", "dropdown");
    Open(journey, "Rarity");
    journey.WaitForText("Order: Rarity");
    BackTo(journey, MENU_TITLE);

    Open(journey, "Swipe choice");
    // Slightly off the level on purpose: 20 pixels of drift must not keep the swipe from counting
    // as left.
    journey.Drag("Choice", {-230, 20});
    Show(journey, "Swiped Left", "swipe");
    BackTo(journey, MENU_TITLE);
}

void TryLists(Journey& journey)
{
    Open(journey, "Lists");
    journey.Tap("Row 2");
    journey.Tap("#7");
    Show(journey, "Picked 7", "lists");
    // 150 pixels in 0.05 s is a flick. The rows tapped above must be out of reach 3 s later, which
    // takes the lists coasting on after the finger lifts.
    journey.Drag("List", {0, 150}, 0.05);
    journey.Drag("Grid", {0, 150}, 0.05);
    journey.RunSeconds(3);
    journey.Expect(!Sight::TapPoint("Row 2") && !Sight::TapPoint("#7"), "the flings to carry on");
    // Counts the cells of the list and the grid together after the fling; one new cell for each
    // entry passed would push the count up.
    journey.Expect(Scenes::FindComponents<TourCell>(true).size() < 100, "the cells to be reused");
    journey.Screenshot("lists-flung");
    BackTo(journey, MENU_TITLE);

    Open(journey, "3-D view");
    journey.Drag("Viewer", {24, 0});
    Show(journey, "Drag to turn", "model");
    BackTo(journey, MENU_TITLE);
}

void TryNestedScreens(Journey& journey)
{
    Open(journey, "Nested screens");
    Open(journey, "Go deeper");
    Open(journey, "Go deeper");
    Show(journey, "Level 3", "nested");

    // The key stays down for 2 s across many frames. From level 3 that must lead to level 2 and no
    // further.
    InputFeed::KeyDown(Key::Escape);
    journey.RunSeconds(2);
    InputFeed::KeyUp(Key::Escape);
    journey.Expect(Sight::ShowsText("Level 2"), "a held back key to close one screen");

    Open(journey, "Go deeper");
    // Fetched before the reset and asked again after it, so the same manager has to report
    // blocking with screens open, then neither blocking nor a current screen.
    const Ref<Tavro::IUIManager> ui = Contexts::Root()->Resolve<Tavro::IUIManager>();
    journey.Expect(ui->ViewIsBlocked(), "open screens to block");
    Open(journey, "Hard reset");
    journey.WaitForText(MENU_TITLE);
    journey.Expect(Scenes::FindComponents<TourScreen>().size() == 1, "only the menu to be left");
    journey.Expect(!ui->ViewIsBlocked() && !ui->CurrentViewController(), "the stack to be empty");
}

void Play(Journey& journey)
{
    journey.Launch("tour/UiTour");
    Show(journey, MENU_TITLE, "menu");
    TryAlerts(journey);
    TryControls(journey);
    TryLists(journey);
    TryNestedScreens(journey);
}

const Script SCRIPT("Tries the game's screens and controls by taps, drags and keys, without the game", &Play);

} // namespace

} // namespace Sandbox
