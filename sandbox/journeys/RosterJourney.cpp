/*
 * Plays from first launch to the map, then opens a robot's loadout and changes the buddy, first
 * through the map's roster and then through the menu's. Play runs the steps in a fixed order, each
 * starting from what the last left: the picker step at the end counts on Brennic having been made
 * the buddy earlier. Most steps tap something, wait on the state of the scene or the loadout
 * manager, then take a screenshot. The lookup helpers search the scene again at each call, so a
 * wait sees screens appear and go.
 */
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/buddy/BuddyBot.h"
#include "characters/roster/BotFocusedBotInfoCell.h"
#include "characters/roster/BotFocusedBotInfoCell_V2.h"
#include "characters/roster/BotsViewController.h"
#include "characters/roster/BotsViewController_V2.h"
#include "characters/screens/BotLoadoutViewController.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "characters/screens/CharacterGridView.h"
#include "characters/screens/CharacterSelectViewController.h"
#include "di/Context.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "robots/art/CharacterHalvorn.h"
#include "robots/models/CharacterModel.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "ui/menu/MenuViewController.h"

namespace Sandbox {

namespace {

using Protos::Common::Character;

/// A robot of the sandbox without an asset template: its model never loads.
constexpr Character NO_MODEL = Character::CHARACTER_VELDA;

// Null while this roster is not open; Play relies on that to tell when it has closed.
Ref<Tavro::BotsViewController_V2> Roster()
{
    return Scenes::FindComponent<Tavro::BotsViewController_V2>();
}

Ref<Tavro::BotsViewController> SwitchRoster()
{
    return Scenes::FindComponent<Tavro::BotsViewController>();
}

/// The roster's cell of the robot, in either roster.
template <class Roster>
auto CellIn(const Roster& roster, Character robot)
{
    // The first cell that matches wins.
    for (const auto& cell : roster.Cells()) {
        if (cell->Character() == robot)
            return cell;
    }
    // An empty reference stands for no such cell, so waits can test the result directly. The type
    // is spelled out because both returns must deduce the same one; front() is only named inside
    // decltype and is not run, so an empty roster is fine here.
    return std::remove_cvref_t<decltype(roster.Cells().front())>();
}

// The roster must be open, as it is dereferenced unchecked; a wait that may run earlier tests
// Roster() first.
auto CellOf(Character robot)
{
    return CellIn(*Roster(), robot);
}

auto SwitchRosterCellOf(Character robot)
{
    return CellIn(*SwitchRoster(), robot);
}

/// Every cell's parts have the same names: a cell's part is tapped where it is.
void TapIn(Journey& journey, const Component& cell, std::string_view part)
{
    for (const Ref<Transform>& child : cell.GetComponentsInChildren<Transform>(true)) {
        if (child->GetSceneObject().Name() == part) {
            // Tapping the centre of this child's own rectangle, instead of tapping by name, keeps
            // the tap from landing on the same part of another robot's cell.
            journey.TapAt(RectTransform::Of(*child).ScreenRect().Center());
            return;
        }
    }
    // Reached only when no child has the name, so a renamed part fails the journey here and not at
    // a later wait.
    journey.Expect(false, "the cell's part");
}

/// The robot that the overview's 3-D view shows, once its model is there.
Character Shown(const Tavro::CharacterHalvorn& view)
{
    const Ref<Transform> instance = const_cast<Tavro::CharacterHalvorn&>(view).GetTargetInstance();
    // Until the instance carries a CharacterModel the answer is CHARACTER_UNSET, which equals none
    // of the robots waited for, so a wait goes on even if the view already names the robot it is
    // loading.
    return instance && instance->GetComponent<Tavro::CharacterModel>() ? view.CurrentCharacter()
                                                                       : Character::CHARACTER_UNSET;
}

/// The view shows the robot asked for last, however the loads before it end, and a robot that failed is tried again.
void ConfigureTheViewAgainAndAgain(Journey& journey, Tavro::CharacterHalvorn& view)
{
    // Declared before any load of the robot, since both attempts below log this error.
    journey.Log().ExpectError("Failed loading CHARACTER_VELDA prefab: No asset template exists");
    // No time is run between these two calls, so the second request comes right on top of the
    // first.
    view.Configure(Character::CHARACTER_BRENNIC, Tavro::CharacterModelUIState::Details);
    view.Configure(Character::CHARACTER_IRISA, Tavro::CharacterModelUIState::Details);
    journey.WaitFor("Irisa in the view",
                    [&] { return !view.IsModelSetupInProgress() && Shown(view) == Character::CHARACTER_IRISA; });
    // A load of Brennic that ends late would replace Irisa during this second, and the check after
    // it would catch that.
    journey.RunSeconds(1);
    journey.Expect(Shown(view) == Character::CHARACTER_IRISA, "the last robot asked for to stay");

    view.Configure(NO_MODEL, Tavro::CharacterModelUIState::Details);
    // The count covers the whole log, so it goes from 0 to 1 here and to 2 after the second
    // request. Waiting for the 1 first makes sure that the second request follows a finished
    // failure and not a load still running.
    journey.WaitFor("the first failed load", [&] { return journey.Log().Count("CHARACTER_VELDA prefab") == 1; });
    view.Configure(NO_MODEL, Tavro::CharacterModelUIState::Details);
    journey.WaitFor("the load to be tried again", [&] { return journey.Log().Count("CHARACTER_VELDA prefab") == 2; });
    // After two failures the view must still load a robot that has a model.
    view.Configure(Character::CHARACTER_KESTRIN, Tavro::CharacterModelUIState::Details);
    journey.WaitFor("Kestrin in the view", [&] { return Shown(view) == Character::CHARACTER_KESTRIN; });
}

/// The menu's roster: a robot opens its older loadout, and its button switches the buddy through the picker.
void SwitchTheBuddyFromTheMenusRoster(Journey& journey)
{
    // Starts on the map with the other roster closed and Brennic as the buddy.
    journey.Tap("Menu");
    journey.WaitFor("the menu", [] { return bool(Scenes::FindComponent<Tavro::MenuViewController>()); });
    journey.RunSeconds(1);
    journey.Tap("Robots");
    journey.WaitFor("the menu's roster",
                    [] { return SwitchRoster() && SwitchRosterCellOf(Character::CHARACTER_IRISA); });
    journey.RunSeconds(1);
    journey.Screenshot("switch-roster");

    TapIn(journey, *SwitchRosterCellOf(Character::CHARACTER_IRISA), "Open");
    journey.WaitFor("Irisa's older loadout", [] {
        const auto loadout = Scenes::FindComponent<Tavro::BotLoadoutViewController>();
        // The screen can be there before its view or its model, so each is tested in turn, and a
        // null at any step just means waiting on.
        return loadout && loadout->BotHalvorn() && Shown(*loadout->BotHalvorn()) == Character::CHARACTER_IRISA;
    });
    journey.RunSeconds(1);
    journey.Screenshot("switch-roster-loadout");
    // Left standing, the robot fidgets now and then.
    journey.WaitFor("Irisa to fidget", [] {
        const auto loadout = Scenes::FindComponent<Tavro::BotLoadoutViewController>();
        // The loadout is used unchecked since the wait before found it open, but its model and
        // animator are still tested.
        const Ref<Tavro::CharacterModel> model = loadout->BotHalvorn()->ShownModel();
        const Ref<Engine::Animator> animator = model ? model->GetComponentInChildren<Engine::Animator>() : nullptr;
        // Matching the start of the state's name accepts any state that begins with Fidget,
        // whichever one is played.
        return animator && animator->CurrentState().name.starts_with("Fidget");
    });
    // Lets the movement get under way, so that the picture differs from the standing pose.
    journey.RunSeconds(0.4);
    journey.Screenshot("switch-roster-fidget");
    journey.Tap("BotBoosts/View/SafeArea/Close");
    journey.WaitFor("the menu's roster again",
                    [] { return !Scenes::FindComponent<Tavro::BotLoadoutViewController>(); });

    // The picker offers every robot but Brennic, the buddy; the first is Kestrin.
    journey.Tap("Switch buddy");
    journey.WaitFor("the picker", [] {
        const auto picker = Scenes::FindComponent<Tavro::CharacterSelectViewController>();
        // Waiting for both cells also makes it certain that front() below has a cell to give.
        return picker && picker->Cells().size() == 2;
    });
    journey.RunSeconds(1);
    journey.Screenshot("switch-picker");
    journey.TapAt(RectTransform::Of(*Scenes::FindComponent<Tavro::CharacterSelectViewController>()->Cells().front())
                      .ScreenRect()
                      .Center());
    const auto loadouts = Contexts::Root()->Resolve<Tavro::ICharacterLoadoutManager>();
    // The manager's answer alone is not enough: the picker must also be gone and the roster must
    // have Kestrin's cell, or the screenshot could catch the screens midway.
    journey.WaitFor("Kestrin as the buddy again", [&] {
        return loadouts->BuddyCharacter().Character == Character::CHARACTER_KESTRIN
               && !Scenes::FindComponent<Tavro::CharacterSelectViewController>()
               && SwitchRosterCellOf(Character::CHARACTER_KESTRIN);
    });
    journey.RunSeconds(1);
    journey.Screenshot("switched");
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    journey.Tap("Robots");
    // Brennic's cell is waited for, not just the screen, because the cells are dereferenced below
    // without a test.
    journey.WaitFor("the roster's owned robots", [] { return Roster() && CellOf(Character::CHARACTER_BRENNIC); });
    journey.RunSeconds(1);
    journey.Screenshot("roster");

    TapIn(journey, *CellOf(Character::CHARACTER_KESTRIN), "Open");
    journey.WaitFor("a loadout", [] { return bool(Scenes::FindComponent<Tavro::BotLoadoutViewController_V2>()); });
    // A second wait, because the screen opens before its model has loaded; a failure then tells
    // which of the two did not come.
    journey.WaitFor("Kestrin's loadout", [] {
        const auto overview = Scenes::FindComponent<Tavro::BotLoadoutViewController_V2>();
        return overview && Shown(*overview->BotHalvorn()) == Character::CHARACTER_KESTRIN;
    });
    // Runs while the loadout is open, since it works on that screen's own view. It ends with
    // Kestrin shown again, as before it.
    ConfigureTheViewAgainAndAgain(journey, *Scenes::FindComponent<Tavro::BotLoadoutViewController_V2>()->BotHalvorn());
    journey.Tap("BotLoadoutViewController_V2 (Clone)/View/SafeArea/Close");
    journey.WaitFor("the roster again", [] { return !Scenes::FindComponent<Tavro::BotLoadoutViewController_V2>(); });

    TapIn(journey, *CellOf(Character::CHARACTER_BRENNIC), "Activate");
    const auto loadouts = Contexts::Root()->Resolve<Tavro::ICharacterLoadoutManager>();
    journey.WaitFor("Brennic as the buddy", [&] {
        // The new buddy must be recorded by the manager and its cell must still be showing in the
        // roster.
        return loadouts->BuddyCharacter().Character == Character::CHARACTER_BRENNIC
               && CellOf(Character::CHARACTER_BRENNIC)->GetSceneObject().IsActiveInHierarchy();
    });
    journey.RunSeconds(1);
    journey.Screenshot("new-buddy");
    journey.Tap("BotsViewController_V2 (Clone)/View/SafeArea/Close");
    // The roster must be gone before the menu is opened from the map.
    journey.WaitFor("the roster closed", [] { return !Roster(); });
    SwitchTheBuddyFromTheMenusRoster(journey);
}

// Nothing else here refers to this object: constructing it at program start hands Play and its
// description to Script.
const Script SCRIPT(
    "Opens the roster from the map, a robot's loadout, and makes another robot the buddy from its cell; then the "
    "menu's roster, a robot's older loadout, and the buddy switched back through the picker",
    &Play);

} // namespace

} // namespace Sandbox
