#include "bench/support/Bounds.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Workers.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "tests/support/TempFolder.h"

#include <malloc.h>
#include <time.h>

#include <atomic>

// The whole client, signed up and settled on the map in the town, measured frame by frame on the simulated clock.

namespace Sandbox {
namespace {

/// The phone's plugin asks the server for news every 250 ms, and has the answer within the frame.
constexpr int POLL_FRAMES = 15;
/// The frames strictly between two polls, less one on either side: before some polls the plugin queues its request
/// a frame early, and an answer may come a frame late.
constexpr int QUIET_FRAMES = POLL_FRAMES - 3;
/// A minute of play, polls and all.
constexpr int STEADY_FRAMES = 3600;
/// An hour of play at 60 frames a second.
constexpr int HOUR_FRAMES = 216'000;
static_assert(HOUR_FRAMES % POLL_FRAMES == 0);
constexpr int FRAMES_PER_MINUTE = 3600;

benchmark::State* measured = nullptr;
void (*measure)(Journey&, benchmark::State&) = nullptr;

double ThreadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

/// One frame as the journeys run it, without looking at the log.
void RunFrame(Journey& journey)
{
    if (!Workers::WaitUntilIdle())
        throw Error("Work on another thread does not end");
    journey.GetDevice().GetRuntime().RunFrame();
}

/// Runs frames until one that answered a poll: two frames a poll period apart that allocated, with none between.
void RunToAPoll(Journey& journey, benchmark::State& state)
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
            return;
        sinceBusy = 0;
    }
    throw Error("No poll came in time");
}

void ToTheMapAndMeasure(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    journey.RunSeconds(5); // Past the fades and the first round of polls.
    measure(journey, *measured);
    if (const auto line = journey.Log().Offence())
        throw Error("Unexpected in the log: {}", *line);
}

const Script MAP_FRAME(Script::Stage{"measured"}, &ToTheMapAndMeasure);

/// Plays a new player's first launch on a fresh phone, and measures on the map.
void OnTheMap(benchmark::State& state, void (*steps)(Journey&, benchmark::State&))
{
    const TempFolder folder;
    measured = &state;
    measure = steps;
    const auto failure = Journey::Play(MAP_FRAME, {.dataFolder = folder / "data", .screenshotFolder = folder.Path()});
    if (failure)
        state.SkipWithError(failure->c_str());
}

/// A minute on the map: the main thread's time per frame.
void MapFrame(benchmark::State& state)
{
    OnTheMap(state, [](Journey& journey, benchmark::State& state) {
        const double start = ThreadCpuMicroseconds();
        for (auto _ : state)
            RunFrame(journey);
        state.counters["frame us"] = {ThreadCpuMicroseconds() - start, benchmark::Counter::kAvgIterations};
    });
}
BENCHMARK(MapFrame)->Iterations(STEADY_FRAMES)->Unit(benchmark::kMicrosecond);

/// The frames after one round of polls has been answered and before the next.
void MapFrameBetweenPolls(benchmark::State& state)
{
    OnTheMap(state, [](Journey& journey, benchmark::State& state) {
        RunToAPoll(journey, state);
        RunFrame(journey);
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state)
            RunFrame(journey);
    });
}
BENCHMARK(MapFrameBetweenPolls)->Iterations(QUIET_FRAMES)->Unit(benchmark::kMicrosecond);

/// The heap in use before and after an hour of play.
void MapFrameHour(benchmark::State& state)
{
    OnTheMap(state, [](Journey& journey, benchmark::State& state) {
        const int linesBefore = journey.Log().Count("");
        const size_t before = HeapInUse();
        for (auto _ : state) {
            for (int frame = 0; frame < HOUR_FRAMES; ++frame)
                RunFrame(journey);
        }
        // A whole number of poll periods later, and so at the same point between two polls as before.
        const double growth = static_cast<double>(HeapInUse()) - static_cast<double>(before);
        state.counters["heap MB"] = static_cast<double>(before) / 1e6;
        state.counters["growth %"] = 100 * growth / static_cast<double>(before);
        state.counters["growth bytes per minute"] = growth / (HOUR_FRAMES / FRAMES_PER_MINUTE);
        // The journey's log keeps every line, and is counted in the growth.
        state.counters["log lines per minute"] =
            static_cast<double>(journey.Log().Count("") - linesBefore) / (HOUR_FRAMES / FRAMES_PER_MINUTE);
    });
}
BENCHMARK(MapFrameHour)->Iterations(1)->Unit(benchmark::kSecond);

const Bench::Bounds BOUNDS{
    Bench::FigureAtMost("MapFrame", "frame us", 167),
    Bench::AllocatesNothing("MapFrameBetweenPolls"),
    Bench::FigureAtMost("MapFrameHour", "growth %", 1),
};

} // namespace
} // namespace Sandbox
