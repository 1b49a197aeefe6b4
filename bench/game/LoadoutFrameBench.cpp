#include "bench/game/JourneyFrames.h"
#include "sandbox/journeys/BoostCores.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "tests/support/TempFolder.h"

// The whole client with the buddy's loadout open on its boost-core sockets, its robot turning in its view.

namespace Sandbox {
namespace {

using JourneyFrames::QUIET_FRAMES;
using JourneyFrames::RunFrame;

benchmark::State* measured = nullptr;

void OpenTheLoadoutAndMeasure(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    BoostCores::OpenTheBuddysSockets(journey);
    journey.RunSeconds(2);
    benchmark::State& state = *measured;
    JourneyFrames::RunToAPoll(journey, state);
    RunFrame(journey);
    // A redraw asks nothing of the server: a request would allocate.
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state)
        RunFrame(journey);
    if (const auto line = journey.Log().Offence())
        throw Error("Unexpected in the log: {}", *line);
}

const Script LOADOUT_OPEN(Script::Stage{"measured"}, &OpenTheLoadoutAndMeasure);

/// Frames with the buddy's sockets open, between two of the plugin's polls.
void LoadoutFrameBetweenPolls(benchmark::State& state)
{
    const TempFolder folder;
    measured = &state;
    const auto failure =
        Journey::Play(LOADOUT_OPEN, {.dataFolder = folder / "data", .screenshotFolder = folder.Path()});
    if (failure)
        state.SkipWithError(failure->c_str());
}
BENCHMARK(LoadoutFrameBetweenPolls)->Iterations(QUIET_FRAMES)->Unit(benchmark::kMicrosecond);

const Bench::Bounds BOUNDS{Bench::AllocatesNothing("LoadoutFrameBetweenPolls")};

} // namespace
} // namespace Sandbox
