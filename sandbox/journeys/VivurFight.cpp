#include "sandbox/journeys/VivurFight.h"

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
#include "sandbox/server/features/Spawns.h"

namespace Sandbox::VivurFight {

namespace {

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

} // namespace Sandbox::VivurFight
