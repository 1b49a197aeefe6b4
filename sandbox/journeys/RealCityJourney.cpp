#include "characters/buddy/BuddyBot.h"
#include "di/Container.h"
#include "engine/scene/Scene.h"
#include "map/avatar/MapAvatarController.h"
#include "map/meshes/MapTileManager.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/map/MapTiles.h"

#include <algorithm>
#include <set>

namespace Sandbox {

namespace {

/// Far enough north that a good part of the view is new ground.
constexpr double JUMP_DEGREES = 0.004;
constexpr const char* SPEED_WARNING = "You are moving too fast";
constexpr const char* PASSENGER = "I'm a passenger";

std::set<uint64_t> BuiltTiles(const Tavro::MapTileManager& tiles)
{
    std::set<uint64_t> ids;
    for (const auto& [id, tile] : tiles.ActiveTiles())
        ids.insert(id);
    return ids;
}

/// The player starts in the real city, and its streets and buildings come up around them, one tile a frame.
void Play(Journey& journey)
{
    ServeGround(journey.GetServer(), Tiles::Ground::City);
    const auto start = StartOf(Tiles::Ground::City);
    journey.GetDevice().Location().MoveTo(start.Latitude, start.Longitude);
    FirstLaunch::PlayToTheMap(journey);
    journey.Expect(FirstLaunch::AreBuildingsShown(), "the city's buildings on the map");
    journey.WaitFor("the avatar and its buddy on the map", [] {
        const Ref<Tavro::BuddyBot> buddy = Scenes::FindComponent<Tavro::BuddyBot>();
        return Scenes::FindComponent<Tavro::MapAvatarController>() && buddy && buddy->Model();
    });
    journey.Screenshot("city");

    // A jump up the city brings new tiles, which are built one a frame.
    const Ref<Tavro::MapTileManager> tiles = FirstLaunch::TheMapsContext()->TryResolve<Tavro::MapTileManager>();
    journey.Expect(tiles != nullptr, "the map's tiles");
    std::set<uint64_t> before = BuiltTiles(*tiles);
    const std::set<uint64_t> first = before;
    size_t mostInAFrame = 0;
    journey.GetDevice().Location().MoveTo(start.Latitude + JUMP_DEGREES, start.Longitude);
    journey.WaitFor("the new ground built", [&] {
        const std::set<uint64_t> now = BuiltTiles(*tiles);
        mostInAFrame = std::max<size_t>(mostInAFrame,
                                        std::ranges::count_if(now, [&](uint64_t id) { return !before.contains(id); }));
        before = now;
        const bool hasNew = std::ranges::any_of(now, [&](uint64_t id) { return !first.contains(id); });
        return hasNew && tiles->QueuedTileCount() == 0;
    });
    journey.Expect(mostInAFrame == 1, "one tile built a frame, not " + std::to_string(mostInAFrame));
    // So sudden a move is far over the speed for spawns: the warning comes, and the passenger goes on.
    journey.WaitForText(SPEED_WARNING);
    journey.Tap(PASSENGER);
    journey.WaitForNoText(SPEED_WARNING);
    journey.RunSeconds(1);
    // After so long a jump the buddy comes back to the avatar's side; the picture shows the two together.
    FirstLaunch::WaitForTheBuddyBesideTheAvatar(journey);
    journey.Screenshot("further-north");
}

const Script SCRIPT("Starts in the real city and jumps up it", &Play);

} // namespace

} // namespace Sandbox
