#include "bench/game/JourneyFrames.h"
#include "sandbox/journeys/BoostCores.h"
#include "sandbox/journeys/FirstLaunch.h"

// The whole client with the buddy's loadout open on its boost-core sockets, its robot turning in its view.

namespace Sandbox {
namespace {

using JourneyFrames::QUIET_FRAMES;

benchmark::State* measured = nullptr;

void OpenTheLoadoutAndMeasure(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    BoostCores::OpenTheBuddysSockets(journey);
    journey.RunSeconds(2);
    // A redraw asks nothing of the server: a request would allocate.
    JourneyFrames::MeasureBetweenPolls(journey, *measured);
}

const Script LOADOUT_OPEN(Script::Stage{"measured"}, &OpenTheLoadoutAndMeasure);

/// Frames with the buddy's sockets open, between two of the plugin's polls.
void LoadoutFrameBetweenPolls(benchmark::State& state)
{
    measured = &state;
    JourneyFrames::Play(LOADOUT_OPEN, state);
}
BENCHMARK(LoadoutFrameBetweenPolls)->Iterations(QUIET_FRAMES)->Unit(benchmark::kMicrosecond);

const Bench::Bounds BOUNDS{Bench::AllocatesNothing("LoadoutFrameBetweenPolls")};

} // namespace
} // namespace Sandbox
