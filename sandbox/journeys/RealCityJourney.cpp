#include "core/plugin/PluginSingleton.h"
#include "map/tiles/decode/MapTileFeature.h"
#include "map/tiles/pipeline/ITileStreamService.h"
#include "map/tiles/pipeline/MapTile.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/MapTiles.h"

namespace Sandbox {

namespace {

namespace Feature = Veltrix::Platform::Maps::Feature;

/// Whether a shown tile holds buildings of the city.
bool AreBuildingsShown()
{
    for (const auto& [id, tile] : Tavro::PluginSingleton::GetPlatformTileStreamService().ActiveTiles()) {
        auto buildings =
            tile->GetTileData<Feature::BuildingFeature>(Feature::FeatureKind::ANY, Feature::MapLayer::BUILDINGS);
        if (buildings.begin() != buildings.end())
            return true;
    }
    return false;
}

/// The player starts in the real city, and its streets and buildings come up around them.
void Play(Journey& journey)
{
    ServeGround(journey.GetServer(), Tiles::Ground::City);
    const auto start = StartOf(Tiles::Ground::City);
    journey.GetDevice().Location().MoveTo(start.Latitude, start.Longitude);
    FirstLaunch::PlayToTheMap(journey);
    journey.Expect(AreBuildingsShown(), "the city's buildings on the map");
    journey.Screenshot("city");
}

const Script SCRIPT("Starts in the real city", &Play);

} // namespace

} // namespace Sandbox
