#include "sandbox/journeys/VivurFight.h"

#include "ar/net/sync/BarcodeDisplay.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/CombinerSceneCamera.h"
#include "ar/vivur/ICombinerSessionManager.h"
#include "ar/vivur/screens/CombinerHostOrJoinViewController.h"
#include "ar/vivur/screens/CombinerHostQRViewController.h"
#include "ar/vivur/screens/PreVivurCombatViewController.h"
#include "ar/vivur/stations/BlasterDroneController.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "core/state/GameState.h"
#include "core/state/IGameStateManager.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "map/regions/patrols/MapPatrolCharacterObject.h"
#include "map/regions/titans/MapVivurManager.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/Spawns.h"

namespace Sandbox::VivurFight {

namespace {

/// How far above the finger the fight's reticle rides, as a share of the screen's height.
constexpr float RETICLE_RAISE = 0.1f;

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

} // namespace

void PlaceTheVivur(Journey& journey)
{
    Spawns::PlaceATitan(journey.GetServer(), DeviceLocation::HOME_LATITUDE, DeviceLocation::HOME_LONGITUDE, VIVUR,
                        STOPS);
}

Ref<Tavro::CombinerGameStateManager> FightStates()
{
    return FromTheFight<Tavro::CombinerGameStateManager>();
}

Ref<Tavro::ICombinerSessionManager> Fights()
{
    return Contexts::Root()->Resolve<Tavro::ICombinerSessionManager>();
}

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

void MapTheRoomAndPlaceTheTurret(Journey& journey)
{
    journey.WaitForText("Next");
    journey.Tap("Next");
    journey.WaitForText("Start mapping");
    journey.RunSeconds(0.5);
    journey.Screenshot("host-set-up"); // The card leaves the room in view.
    journey.Tap("Start mapping");
    journey.WaitFor("the host's code", [] {
        const auto screen = Scenes::FindComponent<Tavro::CombinerHostQRViewController>();
        return screen && screen->CodeDisplay() && screen->CodeDisplay()->IsShowing();
    });
    journey.Tap("Start");
    journey.WaitForText("Tap the floor");
    // The floor is found a moment after the screen opens.
    for (int tap = 0; tap < 5 && !Sight::ShowsText("Place turret"); ++tap) {
        journey.RunSeconds(1);
        journey.TapAt({270, 300});
        journey.RunSeconds(1);
    }
    journey.WaitForText("Place turret");
    journey.Tap("Place turret");
    journey.WaitFor("the fight", [] {
        const auto states = FightStates();
        return states && states->CurrentStateID() == Tavro::CombinerGameState::InCombat && Fights()->Session();
    });
}

Ref<Tavro::BlasterDroneController> Drone(bool own)
{
    const auto stations = FromTheFight<Tavro::StationObjectManager>();
    if (!stations)
        return nullptr;
    for (const Ref<Tavro::BlasterDroneController>& drone : stations->SpawnedBlasterDrones())
        if (drone && !drone->AssignedPlayerID().empty() && drone->IsOccupied() == own)
            return drone;
    return nullptr;
}

Vector2 FingerUnder(Vector3 point)
{
    const auto camera = FromTheFight<Tavro::CombinerSceneCamera>();
    if (!camera || !camera->Camera())
        return {270, 600};
    const Vector3 screen = camera->Camera()->WorldToScreenPoint(point);
    return {screen.x, screen.y - RETICLE_RAISE * static_cast<float>(Engine::Screen::Height())};
}

} // namespace Sandbox::VivurFight
