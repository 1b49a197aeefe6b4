#include "di/Container.h"
#include "map/avatar/PlayerAvatarPositionTracker.h"
#include "map/regions/IVoronoiTileManager.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/server/features/MapObjects.h"

namespace Sandbox {

namespace {

/// A brisk walk, below the speed at which spawns stop.
constexpr double WALKING_METRES_PER_SECOND = 6;

Ref<Tavro::PlayerAvatarPositionTracker> TheTracker()
{
    const Ref<Container> map = FirstLaunch::TheMapsContext();
    return map ? map->TryResolve<Tavro::PlayerAvatarPositionTracker>() : nullptr;
}

std::string CurrentRegion()
{
    const auto tracker = TheTracker();
    return tracker && tracker->CurrentRegionID() ? *tracker->CurrentRegionID() : std::string();
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    const std::string home = MapObjects::RegionAt(DeviceLocation::HOME_LATITUDE, DeviceLocation::HOME_LONGITUDE).Id;
    journey.WaitFor("the avatar in its home region", [&] { return CurrentRegion() == home; });
    journey.Screenshot("home-region");

    // North across the border into the next region, at a walk.
    const double north =
        (std::floor(DeviceLocation::HOME_LATITUDE / MapObjects::REGION_DEGREES) + 1.3) * MapObjects::REGION_DEGREES;
    const std::pair<double, double> path[] = {{north, DeviceLocation::HOME_LONGITUDE}};
    journey.Walk(path, WALKING_METRES_PER_SECOND);
    const std::string next = MapObjects::RegionAt(north, DeviceLocation::HOME_LONGITUDE).Id;
    journey.WaitFor("the avatar in the region to the north", [&] { return CurrentRegion() == next; });
    journey.Expect(TheTracker()->PreviousRegionID() == home, "the home region to be the one left");
    journey.Screenshot("next-region");
}

const Script SCRIPT("Walks the avatar from its region across the border into the next", &Play);

} // namespace

} // namespace Sandbox
