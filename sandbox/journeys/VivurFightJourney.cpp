#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/ICombinerSessionManager.h"
#include "ar/vivur/screens/CombinerHostOrJoinViewController.h"
#include "ar/vivur/screens/PreVivurCombatViewController.h"
#include "core/state/GameState.h"
#include "core/state/IGameStateManager.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "map/regions/patrols/MapPatrolCharacterObject.h"
#include "map/regions/titans/MapVivurManager.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/server/features/Spawns.h"

namespace Sandbox {

namespace {

constexpr int64_t VIVUR = 401;
/// It stands close by for the whole journey.
const std::vector<Spawns::Stop> STOPS = {
    {.offset = {.northMetres = 40, .eastMetres = 0}, .arriveSeconds = -1, .leaveSeconds = 3600},
};

Ref<Tavro::IMapPatrolCharacter> TheVivur()
{
    const auto vivurs = Scenes::FindComponent<Tavro::MapVivurManager>();
    return vivurs ? vivurs->TryGetPatrol(VIVUR) : nullptr;
}

Tavro::GameState CurrentState()
{
    return Contexts::Root()->Resolve<Tavro::IGameStateManager>()->CurrentState();
}

/// The fight scene's state machine, none outside the fight.
Ref<Tavro::CombinerGameStateManager> FightStates()
{
    for (const Ref<SceneContext>& context : Scenes::FindComponents<SceneContext>())
        if (const Ref<Container> container = context->GetContainer())
            if (auto states = container->TryResolve<Tavro::CombinerGameStateManager>())
                return states;
    return nullptr;
}

Ref<Tavro::ICombinerSessionManager> Fights()
{
    return Contexts::Root()->Resolve<Tavro::ICombinerSessionManager>();
}

/// Taps the vivur where it stands on the map, which opens the screen before its fight.
void OpenThePreFightScreen(Journey& journey)
{
    journey.WaitFor("the vivur to stand by", [] {
        const auto vivur = TheVivur();
        return vivur && vivur->MapPatrolCharacterObject() && vivur->IsInteractable();
    });
    journey.RunSeconds(1);
    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(
        TheVivur()->MapPatrolCharacterObject()->GetTransform().Position() + Vector3{0, 9, 0});
    journey.TapAt({onScreen.x, onScreen.y});
    journey.WaitFor("the screen before the fight",
                    [] { return static_cast<bool>(Scenes::FindComponent<Tavro::PreVivurCombatViewController>()); });
    journey.RunSeconds(1);
}

/// Starts the fight's set-up, which loads its scene and asks whether this phone hosts.
void EnterTheFight(Journey& journey, bool asksForTheCamera)
{
    journey.Tap("Start");
    if (asksForTheCamera) {
        journey.WaitForText("Your camera");
        journey.Screenshot("camera");
        journey.Tap("Confirm");
    }
    journey.WaitFor("the fight's scene", [] {
        return CurrentState() == Tavro::GameState::CombinerAR
               && Scenes::FindComponent<Tavro::CombinerHostOrJoinViewController>();
    });
    journey.WaitForText("Host");
    journey.RunSeconds(1);
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Spawns::PlaceATitan(journey.GetServer(), DeviceLocation::HOME_LATITUDE, DeviceLocation::HOME_LONGITUDE, VIVUR,
                        STOPS);
    OpenThePreFightScreen(journey);
    journey.Screenshot("pre-fight");

    EnterTheFight(journey, true);
    journey.Expect(Fights()->Context() != nullptr, "the fight's set-up to have begun");
    journey.Expect(FightStates() && FightStates()->CurrentStateID() == Tavro::CombinerGameState::ARSetup,
                   "the fight to wait in its AR set-up");
    journey.Screenshot("host-or-join");
    journey.Tap("Host");

    // Leaving before the server has a fight: the server refuses the leave, and the way back to the map still ends
    // the set-up, so a second fight can begin.
    journey.Tap("Exit");
    journey.WaitForText("Confirm");
    journey.Log().ExpectError("Failed to leave vivur combat: ERROR_INVALID_COMBAT_ID");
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
