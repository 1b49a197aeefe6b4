#include "bench/game/JourneyFrames.h"
#include "bench/support/Bounds.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Workers.h"
#include "engine/scene/Scene.h"
#include "map/avatar/MapAvatarFollower.h"
#include "map/screen/MapViewController.h"
#include "sandbox/device/Device.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "tests/support/TempFolder.h"

#include <malloc.h>
#include <time.h>

#include <atomic>

// The whole client, signed up and settled on the map in the town, measured frame by frame on the simulated clock.

namespace Sandbox {
namespace {

using JourneyFrames::POLL_FRAMES;
using JourneyFrames::QUIET_FRAMES;
using JourneyFrames::RunFrame;
using JourneyFrames::RunToAPoll;

/// A minute of play, polls and all.
constexpr int STEADY_FRAMES = 3600;
/// An hour of play at 60 frames a second.
constexpr int HOUR_FRAMES = 216'000;
static_assert(HOUR_FRAMES % POLL_FRAMES == 0);
constexpr int FRAMES_PER_MINUTE = 3600;

/// A ping every two seconds while walking.
constexpr int PING_FRAMES = 120;
/// From the press to the selection, which waits 0.2 s after the release: fewer frames than between two polls.
constexpr int TAP_FRAMES = 12;
static_assert(TAP_FRAMES <= QUIET_FRAMES);

benchmark::State* measured = nullptr;
Task<> walk;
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
        Bench::Skip(state, *failure);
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
        RunToAPoll(journey);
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

/// The avatar walks north at a walker's pace, with its buddy beside it, and the player pings every two seconds.
void WalkAndPing(Journey& journey)
{
    walk =
        journey.GetDevice().Location().WalkTo(DeviceLocation::Home().Latitude + 0.01, DeviceLocation::Home().Longitude);
    journey.WaitFor("the buddy beside the avatar",
                    [] { return !Scenes::FindComponents<Tavro::MapAvatarFollower>().empty(); });
    journey.RunSeconds(3);
}

void PingNowAndThen(int frame)
{
    if (frame % PING_FRAMES == 0)
        Scenes::FindComponent<Tavro::MapViewController>()->Ping(Tavro::PingActivationType::Manual);
}

/// A minute of walking with pings and the buddy: the main thread's time per frame.
void MapFrameWalking(benchmark::State& state)
{
    OnTheMap(state, [](Journey& journey, benchmark::State& state) {
        WalkAndPing(journey);
        int frame = 0;
        const double start = ThreadCpuMicroseconds();
        for (auto _ : state) {
            PingNowAndThen(++frame);
            RunFrame(journey);
        }
        state.counters["frame us"] = {ThreadCpuMicroseconds() - start, benchmark::Counter::kAvgIterations};
    });
}
BENCHMARK(MapFrameWalking)->Iterations(STEADY_FRAMES)->Unit(benchmark::kMicrosecond);

/// The same between two rounds of polls, a ping among them.
void MapFrameWalkingBetweenPolls(benchmark::State& state)
{
    OnTheMap(state, [](Journey& journey, benchmark::State& state) {
        WalkAndPing(journey);
        Scenes::FindComponent<Tavro::MapViewController>()->Ping(Tavro::PingActivationType::Manual);
        RunToAPoll(journey);
        RunFrame(journey);
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state)
            RunFrame(journey);
    });
}
BENCHMARK(MapFrameWalkingBetweenPolls)->Iterations(QUIET_FRAMES)->Unit(benchmark::kMicrosecond);

/// A tap on the map, from the finger's press to the selection 0.2 s after it lifts.
void MapTap(benchmark::State& state)
{
    OnTheMap(state, [](Journey& journey, benchmark::State& state) {
        const Vector2 ground{Screen::Size().x / 2, Screen::Size().y * 0.2f};
        // The map asks the UI's hit test only when a press begins or ends, and its first look after the screens
        // changed sizes its list of surfaces once: the tap measured is the next one.
        InputFeed::Tap(ground);
        for (int frame = 0; frame < TAP_FRAMES; ++frame)
            RunFrame(journey);
        RunToAPoll(journey);
        RunFrame(journey);
        InputFeed::Tap(ground);
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            for (int frame = 0; frame < TAP_FRAMES; ++frame)
                RunFrame(journey);
        }
    });
}
BENCHMARK(MapTap)->Iterations(1)->Unit(benchmark::kMicrosecond);

const Bench::Bounds BOUNDS{
    Bench::FigureAtMost("MapFrame", "frame us", 167),       Bench::FigureAtMost("MapFrameWalking", "frame us", 167),
    Bench::AllocatesNothing("MapFrameWalkingBetweenPolls"), Bench::AllocatesNothing("MapTap"),
    Bench::AllocatesNothing("MapFrameBetweenPolls"),        Bench::FigureAtMost("MapFrameHour", "growth %", 1),
};

} // namespace
} // namespace Sandbox
