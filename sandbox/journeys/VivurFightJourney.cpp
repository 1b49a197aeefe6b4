#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "core/api/state/GameState.h"
#include "core/api/state/IGameStateManager.h"
#include "di/Context.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/VivurFight.h"
#include "sandbox/journeys/driver/Sight.h"

namespace Sandbox {

namespace {

using namespace VivurFight;

Tavro::GameState CurrentState()
{
    return Contexts::Root()->Resolve<Tavro::IGameStateManager>()->CurrentState();
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    PlaceTheVivur(journey);
    OpenThePreFightScreen(journey);
    journey.Expect(Sight::ShowsText("A vivur stands near"), "the pre-fight screen's title");
    journey.Screenshot("pre-fight");

    EnterTheFight(journey, true);
    journey.Expect(Fights()->Context() != nullptr, "the fight's set-up to have begun");
    journey.Expect(FightStates() && FightStates()->CurrentStateID() == Tavro::CombinerGameState::ARSetup,
                   "the fight to wait in its AR set-up");
    journey.Screenshot("host-or-join");
    journey.Tap("Host");
    journey.WaitForText("Next");
    journey.WaitFor("the floor shown as a grid", [] { return FloorGrids().value_or(0) > 0; });
    journey.RunSeconds(1);
    journey.Screenshot("host-set-up");

    // Leaving before the server has a fight: the server refuses the leave, and the way back to the map still ends
    // the set-up, so a second fight can begin.
    // The refusal may come back before the confirmation shows, so it is expected before the tap.
    journey.Log().ExpectError("Failed to leave vivur combat: ERROR_INVALID_COMBAT_ID");
    journey.Tap("Exit");
    journey.WaitForText("Confirm");
    journey.Tap("Confirm");
    journey.WaitFor("the map", [] { return CurrentState() == Tavro::GameState::Map; });
    journey.Expect(Fights()->Context() == nullptr, "the fight's set-up to have ended with its scene");
    FirstLaunch::WaitForTheMap(journey);

    OpenThePreFightScreen(journey);
    EnterTheFight(journey, false);
    journey.Screenshot("second-fight");
}

const Script SCRIPT("Opens a vivur's fight from the map, hosts it, leaves it, and enters a second one", &Play);

} // namespace

} // namespace Sandbox
