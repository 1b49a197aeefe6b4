#pragma once

#include "di/Container.h"
#include "di/Context.h"
#include "engine/math/Vector.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/driver/Journey.h"

#include <cstdint>
#include <optional>

namespace Tavro {
class BlasterDroneController;
class CombinerStation;
class CombinerGameStateManager;
class ICombinerSessionManager;
class ScannerStation;
} // namespace Tavro

// The way into a vivur's fight, for the journeys that fight one.

namespace Sandbox::VivurFight {

inline constexpr int64_t VIVUR = 401;

/// Places the vivur close by on the server, for the whole journey.
void PlaceTheVivur(Journey& journey);
/// Taps the vivur where it stands on the map, which opens the screen before its fight.
void OpenThePreFightScreen(Journey& journey);
/// Starts the fight's set-up, which loads its scene and asks whether this phone hosts.
void EnterTheFight(Journey& journey, bool asksForTheCamera);
/// The host, alone, maps the room, starts the fight and places the turret on the floor: the fight begins.
void MapTheRoomAndPlaceTheTurret(Journey& journey);

/// The player holds the phone up to the vivur, so that it stands whole below the rows of names and health.
void HoldThePhoneUpToTheVivur(Journey& journey);
/// From the map, with the town shown: places the vivur, hosts its fight and shows its code to a second phone, which
/// signs up in its own process ("vivur-fight/peer"), reads the code and joins. The host places the turret; each phone
/// fires at the vivur and sees the other's drone fire; the host scans the vivur at the scanner, and the other phone's
/// scanner shows the marks; the ammo pickup that the other phone walked into has gone from both floors. Ends in the
/// fight, back where it began, once the second phone's process has ended.
void HostWithAPeer(Journey& journey);
/// How far from a station the player stands to work it, in metres: within its reach.
inline constexpr float AT_THE_STATION = 1.2f;
/// From the pose where the fight began, the player walks to that many metres from the station, on the side of the
/// room's middle, and turns to face it. The scene's camera moves with the phone, as its tracking tells.
void StepUpTo(Journey& journey, const Ref<Tavro::CombinerStation>& station, const Matrix4& standing, float metres);
/// Standing at the scanner, the player looks down at its hologram, so that the hologram and a scan's markers stand
/// above the scanner's screen.
void LookDownAtTheHologram(Journey& journey, const Ref<Tavro::ScannerStation>& scanner);
/// This phone's drone, or another phone's; none before the drones are handed out.
Ref<Tavro::BlasterDroneController> Drone(bool own);
/// Where to rest the finger so that the fight's reticle, which rides above it, covers the point.
Vector2 FingerUnder(Vector3 point);
/// What the fight's scene binds as T, none outside the fight.
template <class T>
Ref<T> FromTheFight()
{
    for (const Ref<SceneContext>& context : Scenes::FindComponents<SceneContext>())
        if (const Ref<Container> container = context->GetContainer())
            if (auto found = container->TryResolve<T>())
                return found;
    return nullptr;
}

/// The fight scene's state machine, none outside the fight.
Ref<Tavro::CombinerGameStateManager> FightStates();
Ref<Tavro::ICombinerSessionManager> Fights();
/// How many floors the fight's set-up shows as grids; none without its grid renderer.
std::optional<size_t> FloorGrids();

} // namespace Sandbox::VivurFight
