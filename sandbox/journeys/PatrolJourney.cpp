#include "core/options/GameOptions.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "map/regions/patrols/MapEnemyPatrolsManager.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/features/Spawns.h"

namespace Sandbox {

namespace {

constexpr int64_t PATROL = 31;
/// The first stop outlasts the map's next query of its objects, walking slowly to the second, where it stands.
const std::vector<Spawns::Stop> STOPS = {
    {.offset = {.northMetres = 60, .eastMetres = -50}, .arriveSeconds = -1, .leaveSeconds = 90},
    {.offset = {.northMetres = 60, .eastMetres = 50}, .arriveSeconds = 90, .leaveSeconds = 150},
};

Ref<Tavro::IMapPatrolCharacter> ThePatrol()
{
    const auto patrols = Scenes::FindComponent<Tavro::MapEnemyPatrolsManager>();
    return patrols ? patrols->TryGetPatrol(PATROL) : nullptr;
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    // Roaming patrols show their models only with the local option on.
    Contexts::Root()->Resolve<Tavro::GameOptions>()->CurrentOptions().DebugShowPatrols = true;
    Spawns::PlaceAPatrol(journey.GetServer(), DeviceLocation::HOME_LATITUDE, DeviceLocation::HOME_LONGITUDE, PATROL,
                         Combat::ENEMY, STOPS);
    journey.WaitFor("the patrol walking its path", [] {
        const auto patrol = ThePatrol();
        return patrol && patrol->MapPatrolCharacterObject() && patrol->MapPatrolCharacterObject()->IsWalking();
    });
    const Vector3 start = ThePatrol()->MapPatrolCharacterObject()->GetTransform().Position();
    journey.RunSeconds(3);
    const Vector3 later = ThePatrol()->MapPatrolCharacterObject()->GetTransform().Position();
    journey.Expect((later - start).Length() > 0, "the patrol to move along its path");
    journey.Expect(ThePatrol()->CurrentRegionId() == Spawns::PatrolRegionId(PATROL, 0),
                   "the patrol to walk from its first region");
    journey.Screenshot("walking");
}

const Script SCRIPT("With the patrols' debug option on, an enemy patrol walks between two regions near the player",
                    &Play);

} // namespace

} // namespace Sandbox
