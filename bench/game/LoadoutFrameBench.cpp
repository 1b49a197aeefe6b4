#include "bench/support/Bounds.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Workers.h"
#include "sandbox/journeys/BoostCores.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "tests/support/TempFolder.h"

// The whole client with the buddy's loadout open on its boost-core sockets, its robot turning in its view.

namespace Sandbox {
namespace {

/// The frames strictly between two of the plugin's news polls, less one on either side.
constexpr int QUIET_FRAMES = 12;
constexpr int POLL_FRAMES = 15;

benchmark::State* measured = nullptr;

void RunFrame(Journey& journey)
{
    if (!Workers::WaitUntilIdle())
        throw Error("Work on another thread does not end");
    journey.GetDevice().GetRuntime().RunFrame();
}

/// Frames until one allocates nothing after a poll's busy frame and a whole quiet stretch.
void SkipToQuietFrames(Journey& journey, benchmark::State& state)
{
    int sinceBusy = -1;
    for (int frame = 0; frame < 100 * POLL_FRAMES; ++frame) {
        {
            const Bench::AllocationCounter allocations(state);
            RunFrame(journey);
        }
        if (state.counters["allocations"].value == 0) {
            sinceBusy += sinceBusy >= 0 ? 1 : 0;
            continue;
        }
        if (sinceBusy == POLL_FRAMES - 1)
            break;
        sinceBusy = 0;
    }
    RunFrame(journey);
}

void OpenTheLoadoutAndMeasure(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    BoostCores::OpenTheBuddysSockets(journey);
    journey.RunSeconds(2);
    benchmark::State& state = *measured;
    SkipToQuietFrames(journey, state);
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
