#pragma once

#include "bench/support/Bounds.h"
#include "engine/base/Error.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"
#include "sandbox/World.h"
#include "sandbox/journeys/driver/Journey.h"
#include "tests/support/TempFolder.h"

// Frames of the whole client for the benchmarks that play it, with the plugin's polls told apart from quiet frames.

namespace Sandbox::JourneyFrames {

/// The phone's plugin asks the server for news 250 ms after its last exchange, and has the answer within the frame.
inline constexpr int POLL_FRAMES = 15;
/// The frames strictly between two polls, less one on either side: an answer's news reaches the client in the frame
/// after the poll, and a frame may end a little short of the next poll's time.
inline constexpr int QUIET_FRAMES = POLL_FRAMES - 3;

/// One frame, once the workers and the plugin's thread are idle.
inline void RunFrame(Journey& journey)
{
    if (!Workers::WaitUntilIdle())
        throw Error("Work on another thread does not end");
    journey.GetDevice().GetRuntime().RunFrame();
}

/// Runs frames until one in which the plugin polled the server, as the plugin tells: whatever the frames allocate,
/// and whether the poll's answer is decoded in the frame or the one after.
inline void RunToAPoll(Journey& journey)
{
    const PluginProbe& probe = journey.GetWorld().GetPluginProbe();
    for (int frame = 0; frame < 100 * POLL_FRAMES; ++frame) {
        const int64_t polls = probe.Polls();
        RunFrame(journey);
        // The poll itself runs on the plugin's thread, which holds the clock until it ends.
        if (!Workers::WaitUntilIdle())
            throw Error("Work on another thread does not end");
        if (probe.Polls() != polls)
            return;
    }
    throw Error("No poll came in time");
}

/// Counts the allocations of the frames after a poll and before the next, one an iteration, and then fails on any
/// line in the log that the journey did not expect. The plugin's schedule says when the next poll is due; a request
/// that the client sends meanwhile moves it, and is counted.
inline void MeasureBetweenPolls(Journey& journey, benchmark::State& state)
{
    RunToAPoll(journey);
    RunFrame(journey);
    const PluginProbe& probe = journey.GetWorld().GetPluginProbe();
    const int64_t exchanges = probe.Exchanges();
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state)
            RunFrame(journey);
    }
    if (probe.Exchanges() == exchanges && Time::SinceStartup() >= probe.NextPoll())
        throw Error("The frames measured reach the next poll");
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
