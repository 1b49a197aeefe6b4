#include "bench/game/JourneyFrames.h"
#include "bench/support/Bounds.h"
#include "engine/scene/Scene.h"
#include "map/meshes/MapTile.h"
#include "map/regions/cells/VoronoiTile.h"
#include "map/screen/MapViewController.h"
#include "raid/preraid/MapPreRaidViewController.h"
#include "sandbox/World.h"
#include "sandbox/device/Device.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstHour.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Inventory.h"

#include <malloc.h>

#include <functional>
#include <thread>

// A new player's first hour of the whole client: the long journey's stages, then walking and pinging on the map until
// an hour of simulated frames has passed. The figures: the main thread's time a frame over the hour, what the frames
// at rest on each screen allocate, and how the heap grows from the end of the first walk on the map, which meets new
// ground, to the hour's end. Beside the growth it shows the growth from the end of the first pass, and what the map
// holds at home before and after the walks: its tile objects, and the regions it shows.

namespace Sandbox {
namespace {

using JourneyFrames::POLL_FRAMES;
using JourneyFrames::QUIET_FRAMES;
using JourneyFrames::RunFrame;
using JourneyFrames::RunToAPoll;

/// An hour of play at 60 frames a second.
constexpr int64_t HOUR_FRAMES = 216'000;
/// A ping every two seconds while walking.
constexpr int PING_FRAMES = 120;
/// How often the map play looks at the log.
constexpr int LOG_CHECK_FRAMES = 600;
/// The walks of the map play go there and back, about 550 m each way.
constexpr double WALK_DEGREES = 0.005;
constexpr double WALKING_METRES_PER_SECOND = 1.4;
/// The frames of one way, with some to spare: a degree of latitude is about 111 km.
constexpr int64_t LEG_FRAMES = int64_t(1.2 * WALK_DEGREES * 111'000 / WALKING_METRES_PER_SECOND * 60);
/// Real time for the sandbox's server to answer a poll.
constexpr std::chrono::milliseconds SERVER_ANSWER{50};
/// Where the screens come to rest once they are up. Back on the map from the vivur's fight, a raid post's boss still
/// rises and lands with a thud more than three seconds after the map is shown.
constexpr double SETTLE_SECONDS = 6;

benchmark::State* measured = nullptr;

void Count(benchmark::State& state, const std::string& name, double value)
{
    state.counters[name] = benchmark::Counter(value);
}

/// Runs to the frame after a poll, or as far as the search goes where none comes. The sandbox's
/// server, in this process, answers a poll more slowly as its records grow: its answer is let in before the frame after
/// the poll, as a phone's plugin has it, so that the server's own work is not counted in the client's quiet frames.
void RunPastAPoll(Journey& journey)
{
    try {
        RunToAPoll(journey);
    } catch (const Error&) {
    }
    std::this_thread::sleep_for(SERVER_ANSWER);
    RunFrame(journey);
}

/// Counts the allocations of the frames strictly between two polls, on the screen as it stands. A screen whose
/// every frame allocates has no quiet frames between polls: its next frames are counted all the same.
void CountAtRest(Journey& journey, benchmark::State& state, std::string_view screen)
{
    journey.RunSeconds(SETTLE_SECONDS);
    RunPastAPoll(journey);
    {
        const Bench::AllocationCounter allocations(state);
        for (int frame = 0; frame < QUIET_FRAMES; ++frame)
            RunFrame(journey);
    }
    // A screen met twice is held to the worse of its two counts.
    const std::string name = fmt::format("{} allocations", screen);
    const double earlier = state.counters.contains(name) ? state.counters[name].value : 0;
    Count(state, name, std::max(earlier, state.counters["allocations"].value));
    if (const auto line = journey.Log().Offence())
        throw Error("Unexpected in the log: {}", *line);
}

/// The client's heap at one point between two polls on the map, less the journey's log, the lines that the
/// sandbox's plugin keeps of its own, which a phone's plugin writes outside the application, and the requests that the
/// sandbox's server keeps, which are the server's. Blocks big enough for the allocator to map on their own are counted
/// too: the allocator's in-use figure leaves them out.
double HeapOnTheMap(Journey& journey)
{
    RunPastAPoll(journey);
    const size_t records =
        journey.Log().HeapBytes() + journey.GetWorld().GetPluginProbe().HeapBytes() + journey.GetServer().HeapBytes();
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) - static_cast<double>(records);
}

/// What the map holds: every tile object, the pooled ones too, and the regions whose cells it shows.
struct MapHeld {
    size_t tiles = 0;
    size_t regions = 0;

    static MapHeld Now()
    {
        return {Engine::Scenes::FindComponents<Tavro::MapTile>(true).size(),
                Engine::Scenes::FindComponents<Tavro::VoronoiTile>().size()};
    }
};

/// Out of the vivur's fight to the map, and through the screens that the stages pass without stopping: the bag and
/// the raid's screen before its lobby.
void RestOnTheOtherScreens(Journey& journey, benchmark::State& state)
{
    journey.Tap("Exit");
    journey.WaitForText("Confirm");
    journey.Tap("Confirm");
    FirstLaunch::WaitForTheMapsScreen(journey);
    CountAtRest(journey, state, "map");

    Inventory::OpenTheBag(journey);
    CountAtRest(journey, state, "bag");
    Inventory::CloseTheBag(journey);

    // The region's post opens the screen before its raid, which tells once the raid is beaten.
    journey.Tap("RegionInfo/Strip");
    journey.WaitFor("the pre-raid screen",
                    [] { return Scenes::FindComponent<Tavro::MapPreRaidViewController>() != nullptr; });
    CountAtRest(journey, state, "pre-raid");
    journey.Tap("Close");
    journey.WaitFor("the pre-raid screen to close",
                    [] { return Scenes::FindComponent<Tavro::MapPreRaidViewController>() == nullptr; });
    FirstLaunch::WaitForTheMapsScreen(journey);
}

/// Walks north and back home at a walker's pace, pinging every two seconds, while the hour leaves time for the way
/// there and back; then stands at home, pinging, to the hour's end. Back home from the first walk, `homeAgain` runs.
void WalkAndPingForTheRestOfTheHour(Journey& journey, const std::function<void()>& homeAgain)
{
    DeviceLocation& phone = journey.GetDevice().Location();
    bool isOut = false;
    int legs = 0;
    Task<> walk;
    for (int frame = 0; journey.FrameWork().frames < HOUR_FRAMES; ++frame) {
        const bool hasTimeToGo = journey.FrameWork().frames + 2 * LEG_FRAMES < HOUR_FRAMES;
        if (!walk.IsRunning() && legs == 2) {
            homeAgain();
            ++legs;
        }
        if (!walk.IsRunning() && (isOut || hasTimeToGo)) {
            ++legs;
            isOut = !isOut;
            walk = phone.WalkTo(DeviceLocation::Home().Latitude + (isOut ? WALK_DEGREES : 0),
                                DeviceLocation::Home().Longitude, WALKING_METRES_PER_SECOND);
        }
        if (frame % PING_FRAMES == 0)
            Scenes::FindComponent<Tavro::MapViewController>()->Ping(Tavro::PingActivationType::Manual);
        RunFrame(journey);
        if (frame % LOG_CHECK_FRAMES == 0)
            if (const auto line = journey.Log().Offence())
                throw Error("Unexpected in the log: {}", *line);
    }
    if (isOut || walk.IsRunning())
        throw Error("The walk did not end at home within the hour");
}

void PlayTheHourAndMeasure(Journey& journey)
{
    benchmark::State& state = *measured;
    for (auto _ : state) {
        // The vivur's fight is fought alone: a second phone would need the client's own program.
        FirstHour::Play(journey, {.fightsWithAPeer = false, .atRest = [&state](Journey& self, std::string_view screen) {
                                      CountAtRest(self, state, screen);
                                  }});
        RestOnTheOtherScreens(journey, state);

        // Every feature's bundles and caches are in by now, and stay, as they should.
        const double heapAfterTheFirstPass = HeapOnTheMap(journey);
        const MapHeld heldAfterTheFirstPass = MapHeld::Now();
        const Runtime::FrameWork firstPass = journey.FrameWork();
        // The first walk north meets its tiles, regions and their spawns for the first time; the walks after it
        // go the same way.
        double heapAfterTheFirstWalk = 0;
        WalkAndPingForTheRestOfTheHour(journey, [&] { heapAfterTheFirstWalk = HeapOnTheMap(journey); });
        const double heapAtTheEnd = HeapOnTheMap(journey);
        const MapHeld heldAtTheEnd = MapHeld::Now();
        const Runtime::FrameWork hour = journey.FrameWork();

        Count(state, "frame us", hour.MicrosecondsPerFrame());
        Count(state, "first pass frame us", firstPass.MicrosecondsPerFrame());
        Count(state, "map play frame us",
              static_cast<double>(hour.threadNanoseconds - firstPass.threadNanoseconds) / 1e3
                  / static_cast<double>(hour.frames - firstPass.frames));
        Count(state, "first pass frames", static_cast<double>(firstPass.frames));
        Count(state, "frames", static_cast<double>(hour.frames));
        Count(state, "heap MB", heapAfterTheFirstPass / 1e6);
        Count(state, "growth %", 100 * (heapAtTheEnd - heapAfterTheFirstPass) / heapAfterTheFirstPass);
        Count(state, "growth after the first walk %",
              100 * (heapAtTheEnd - heapAfterTheFirstWalk) / heapAfterTheFirstPass);
        Count(state, "tiles held, first pass", static_cast<double>(heldAfterTheFirstPass.tiles));
        Count(state, "tiles held, end", static_cast<double>(heldAtTheEnd.tiles));
        Count(state, "regions shown, first pass", static_cast<double>(heldAfterTheFirstPass.regions));
        Count(state, "regions shown, end", static_cast<double>(heldAtTheEnd.regions));
    }
    state.counters.erase("allocations");
    state.counters.erase("allocated bytes");
    if (const auto line = journey.Log().Offence())
        throw Error("Unexpected in the log: {}", *line);
}

const Script FIRST_HOUR(Script::Stage{"measured"}, &PlayTheHourAndMeasure);

void FirstHour(benchmark::State& state)
{
    measured = &state;
    JourneyFrames::Play(FIRST_HOUR, state);
}
BENCHMARK(FirstHour)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

const Bench::Bounds BOUNDS{
    Bench::FigureAtMost("FirstHour", "frame us", 167),
    Bench::FigureAtMost("FirstHour", "map allocations", 0),
    Bench::FigureAtMost("FirstHour", "chat allocations", 0),
    Bench::FigureAtMost("FirstHour", "bag allocations", 0),
    Bench::FigureAtMost("FirstHour", "raid lobby allocations", 0),
    Bench::FigureAtMost("FirstHour", "combat turn allocations", 0),
    Bench::FigureAtMost("FirstHour", "vivur fight allocations", 0),
    // The heap's growth over the hour's walks after the first: the first walk meets new ground, and back home the map
    // shows more of the regions around it, which it keeps, as it should.
    Bench::FigureAtMost("FirstHour", "growth after the first walk %", 1),
    // Shown beside the hour's: the long journey's stages alone, the map's play after them, and a screen that the first
    // hour passes on its way.
    Bench::Bound{"FirstHour", {}, "pre-raid allocations", 0, true, false},
    Bench::Bound{"FirstHour", {}, "first pass frame us", 0, true, false},
    Bench::Bound{"FirstHour", {}, "map play frame us", 0, true, false},
    Bench::Bound{"FirstHour", {}, "growth %", 0, true, false},
    // What the map holds at home before and after the first walk: the regions it shows grow by those the walk found,
    // and the tiles, let go as the player walks away, are as many as before.
    Bench::Bound{"FirstHour", {}, "tiles held, first pass", 0, true, false},
    Bench::Bound{"FirstHour", {}, "tiles held, end", 0, true, false},
    Bench::Bound{"FirstHour", {}, "regions shown, first pass", 0, true, false},
    Bench::Bound{"FirstHour", {}, "regions shown, end", 0, true, false},
};

} // namespace
} // namespace Sandbox
