/*
 * A scripted journey brings the client to the map, fills the surroundings and then runs the
 * benchmark loop from within its one stage. MapRegionsFrame hands its state to that stage through
 * a file-level pointer and starts the journey. PlaceAndMeasure waits until the server's spawns
 * have appeared in the client, warms up, and times direct calls to the managers' ticks, so the
 * rest of a client frame stays out of the figure.
 */
#include "bench/support/Bounds.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Workers.h"
#include "engine/scene/Scene.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/pings/MapPingManager.h"
#include "map/regions/characters/MapCharacter.h"
#include "map/regions/characters/MapRegionCharacterManager.h"
#include "map/regions/patrols/MapEnemyPatrolsManager.h"
#include "map/regions/poi/MapRegionPOIManager.h"
#include "map/regions/titans/MapVivurManager.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/server/features/map/Spawns.h"
#include "tests/support/TempFolder.h"

#include <cmath>
#include <numbers>

// The whole client on the map with 50 regions around the player, each with an enemy standing in it, a titan walking
// through three more, and five pings spreading: the regions' share of one frame.

namespace Sandbox {
namespace {

constexpr int REGIONS = 50;
constexpr int PINGS = 5;
constexpr int64_t FIRST_SPAWN_POINT = 1000;
constexpr int64_t TITAN = 400;
/// Within the enemies' spawn range, on rings around the phone.
constexpr double NEAREST_METRES = 40;
constexpr double RING_METRES = 40;
constexpr int PER_RING = 10;
constexpr int WARM_UP_FRAMES = 10;
/// A frame at 60 frames a second.
constexpr double FRAME_SECONDS = 1.0 / 60;

// Borrowed, not owned: it is set before the journey starts and is valid only while MapRegionsFrame
// runs.
benchmark::State* measured = nullptr;

Spawns::Offset OnARing(int index)
{
    // The remainder picks the place on a ring and the integer division picks the ring. Index 13
    // gives 108 degrees at 80 metres, about 25 south and 76 east; index 49 lies on the last ring,
    // at 200 metres.
    const double angle = 2 * std::numbers::pi * (index % PER_RING) / PER_RING;
    const double metres = NEAREST_METRES + RING_METRES * (index / PER_RING);
    return {.northMetres = metres * std::cos(angle), .eastMetres = metres * std::sin(angle)};
}

size_t StandingEnemies()
{
    // A character's component can be found before it is initialized, so finding it is not enough
    // to count it.
    size_t count = 0;
    for (const Ref<Tavro::MapCharacter>& enemy : Scenes::FindComponents<Tavro::MapCharacter>())
        count += enemy->IsInitialized() ? 1 : 0;
    return count;
}

void PlaceAndMeasure(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    // Each enemy gets its own spawn point, 1000 to 1049.
    for (int i = 0; i < REGIONS; ++i)
        Spawns::PlaceAnEnemy(journey.GetServer(), DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude,
                             Combat::ENEMY, FIRST_SPAWN_POINT + i, OnARing(i));
    // Each stop is left 20 seconds before the next is reached: 600 to 620, then 640 to 660.
    Spawns::PlaceATitan(journey.GetServer(), DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude, TITAN,
                        {{.offset = {.northMetres = -60}, .arriveSeconds = -1, .leaveSeconds = 600},
                         {.offset = {.eastMetres = -60}, .arriveSeconds = 620, .leaveSeconds = 640},
                         {.offset = {.northMetres = 60}, .arriveSeconds = 660, .leaveSeconds = 700}});
    // Measuring sooner would time fewer characters than the bound is meant for.
    journey.WaitFor("the enemies of 50 regions", [] { return StandingEnemies() >= REGIONS; });
    const auto characters = MapScreen::Resolve<Tavro::MapRegionCharacterManager>();
    const auto points = MapScreen::Resolve<Tavro::MapRegionPOIManager>();
    const auto pings = MapScreen::Resolve<Tavro::MapPingManager>();
    const auto pingables = MapScreen::Resolve<Tavro::MapPingableManager>();
    const auto titans = Scenes::FindComponent<Tavro::MapVivurManager>();
    const auto patrols = Scenes::FindComponent<Tavro::MapEnemyPatrolsManager>();
    journey.WaitFor("the titan", [&] { return titans->PatrolCount() == 1; });
    const Vector3 avatar = MapScreen::Resolve<Tavro::IPlayerAvatarInfo>()->AvatarPosition();
    for (int i = 0; i < PINGS; ++i)
        pings->AddPing(Tavro::PingType::Response, avatar + Vector3{float(i) * 10, 0, 0},
                       Tavro::PingActivationType::Manual);
    journey.RunSeconds(0.2);

    // Only these six calls are timed.
    const auto frame = [&] {
        characters->ScheduledTick();
        points->ScheduledTick();
        titans->UpdatePatrols();
        patrols->UpdatePatrols();
        pings->Tick();
        pingables->LateTick();
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i) // Lists reach their steady sizes.
        frame();
    benchmark::State& state = *measured;
    // Counting starts after the setup and the warm-up, whose allocations would otherwise break the
    // bound of none.
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state)
        frame();
    if (const auto line = journey.Log().Offence())
        throw Error("Unexpected in the log: {}", *line);
}

const Script REGIONS_AROUND(Script::Stage{"measured"}, &PlaceAndMeasure);

/// One frame's work of the regions' spawners, walkers and pings, as a share of a 60 Hz frame.
void MapRegionsFrame(benchmark::State& state)
{
    const TempFolder folder;
    // Must precede Play, whose stage dereferences the pointer.
    measured = &state;
    const auto failure =
        Journey::Play(REGIONS_AROUND, {.dataFolder = folder / "data", .screenshotFolder = folder.Path()});
    if (failure) {
        state.SkipWithError(failure->c_str());
        return;
    }
    // The time of one iteration over that of a frame.
    state.counters["frameShare"] =
        benchmark::Counter(FRAME_SECONDS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The count is fixed because the library would otherwise call the function again with growing
// counts, replaying the whole journey each time.
BENCHMARK(MapRegionsFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// A share of 0.01 is about 167 microseconds of a 16.7 millisecond frame.
const Bench::Bounds BOUNDS{
    Bench::FigureAtMost("MapRegionsFrame", "frameShare", 0.01),
    Bench::AllocatesNothing("MapRegionsFrame"),
};

} // namespace
} // namespace Sandbox
