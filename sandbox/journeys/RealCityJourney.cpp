#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/MapTiles.h"

namespace Sandbox {

namespace {

/// The player starts in the real city, and its streets and buildings come up around them.
void Play(Journey& journey)
{
    ServeGround(journey.GetServer(), Tiles::Ground::City);
    const auto start = StartOf(Tiles::Ground::City);
    journey.GetDevice().Location().MoveTo(start.Latitude, start.Longitude);
    FirstLaunch::PlayToTheMap(journey);
    journey.Expect(FirstLaunch::AreBuildingsShown(), "the city's buildings on the map");
    journey.Screenshot("city");
}

const Script SCRIPT("Starts in the real city", &Play);

} // namespace

} // namespace Sandbox
