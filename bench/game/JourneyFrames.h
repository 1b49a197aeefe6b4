#pragma once

#include "bench/support/Bounds.h"
#include "engine/base/Error.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Workers.h"
#include "sandbox/journeys/driver/Journey.h"
#include "tests/support/TempFolder.h"

// Frames of the whole client for the benchmarks that play it, with the plugin's polls told apart from quiet frames.

namespace Sandbox::JourneyFrames {

/// The phone's plugin asks the server for news every 250 ms, and has the answer within the frame.
inline constexpr int POLL_FRAMES = 15;
/// The frames strictly between two polls, less one on either side: before some polls the plugin queues its request
/// a frame early, and an answer may come a frame late.
inline constexpr int QUIET_FRAMES = POLL_FRAMES - 3;

/// One frame, once the workers are idle.
inline void RunFrame(Journey& journey)
{
    if (!Workers::WaitUntilIdle())
        throw Error("Work on another thread does not end");
    journey.GetDevice().GetRuntime().RunFrame();
}

/// Runs frames until one that sent a poll a period after the last: a poll is answered within its frame, with none
/// allocating between two polls, or, as mostly while the phone walks, in the frame after, with one fewer between.
inline void RunToAPoll(Journey& journey, benchmark::State& state)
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
        if (sinceBusy == POLL_FRAMES - 1 || sinceBusy == POLL_FRAMES - 2)
            return;
        sinceBusy = 0;
    }
    throw Error("No poll came in time");
}

/// Counts the allocations of the frames after a poll and before the next, one an iteration, and then fails on any
/// line in the log that the journey did not expect.
inline void MeasureBetweenPolls(Journey& journey, benchmark::State& state)
{
    RunToAPoll(journey, state);
    RunFrame(journey);
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state)
            RunFrame(journey);
    }
    if (const auto line = journey.Log().Offence())
        throw Error("Unexpected in the log: {}", *line);
}

/// Plays the script on a fresh phone with a folder of its own; a journey that fails skips the benchmark.
inline void Play(const Script& script, benchmark::State& state)
{
    const TempFolder folder;
    const auto failure = Journey::Play(script, {.dataFolder = folder / "data", .screenshotFolder = folder.Path()});
    if (failure)
        Bench::Skip(state, *failure);
}

} // namespace Sandbox::JourneyFrames
