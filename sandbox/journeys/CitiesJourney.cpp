#include "core/api/plugin/PluginSingleton.h"
#include "engine/scene/Scene.h"
#include "map/camera/MapCameraInputHandler.h"
#include "map/tiles/decode/MapTileFeature.h"
#include "map/tiles/pipeline/IMapViewManager.h"
#include "map/tiles/pipeline/ITileStreamService.h"
#include "map/tiles/pipeline/MapTile.h"
#include "sandbox/device/Device.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/map/MapTiles.h"
#include "sandbox/server/tiles/CityTile.h"

namespace Sandbox {

namespace {

using Tavro::MapCameraState;
namespace Feature = Veltrix::Platform::Maps::Feature;

/// How near the map's view must come to the city's middle, in degrees: the view follows the avatar.
constexpr double NEAR_DEGREES = 0.002;
constexpr const char* SPEED_WARNING = "You are moving too fast";
constexpr const char* PASSENGER = "I'm a passenger";

bool IsTheViewAt(Veltrix::Platform::Maps::LatLng place)
{
    const auto view = Tavro::PluginSingleton::GetPlatformMapViewManager().GetView(0);
    return std::abs(view.LatitudeDeg() - place.Latitude) < NEAR_DEGREES
           && std::abs(view.LongitudeDeg() - place.Longitude) < NEAR_DEGREES;
}

/// A shown tile holds some of the city: a road, an area, a building or water.
bool IsTheCityShown()
{
    for (const auto& [id, tile] : Tavro::PluginSingleton::GetPlatformTileStreamService().ActiveTiles()) {
        for (const auto layer : {Feature::MapLayer::ROADS, Feature::MapLayer::WATER, Feature::MapLayer::LANDUSE}) {
            auto lines = tile->GetTileData<Feature::LinearFeature>(Feature::FeatureKind::ANY, layer);
            auto areas = tile->GetTileData<Feature::AreaFeature>(Feature::FeatureKind::ANY, layer);
            if (lines.begin() != lines.end() || areas.begin() != areas.end())
                return true;
        }
        auto buildings =
            tile->GetTileData<Feature::BuildingFeature>(Feature::FeatureKind::ANY, Feature::MapLayer::BUILDINGS);
        if (buildings.begin() != buildings.end())
            return true;
    }
    return false;
}

/// A jump of thousands of kilometres is far too fast for the server's spawns: the passenger goes on.
void AnswerASpeedWarning(Journey& journey)
{
    if (!Sight::ShowsText(SPEED_WARNING))
        return;
    journey.Tap(PASSENGER);
    journey.WaitForNoText(SPEED_WARNING);
}

/// The phone jumps to the middle of the city, which the server now draws, and the map follows it; seen from above.
void Visit(Journey& journey, const std::string& city)
{
    ServeCity(journey.GetServer(), city);
    const auto centre = DeviceLocation::Home();
    journey.GetDevice().Location().MoveTo(centre.Latitude, centre.Longitude);
    journey.WaitFor("the map at " + city, [&] { return IsTheViewAt(centre); });
    FirstLaunch::WaitForTheTown(journey);
    AnswerASpeedWarning(journey);
    journey.Expect(IsTheCityShown(), "the map to show some of " + city);
    FirstLaunch::WaitForTheBuddyBesideTheAvatar(journey);

    const Ref<Tavro::MapCameraInputHandler> camera = Scenes::FindComponent<Tavro::MapCameraInputHandler>();
    journey.Tap(MapScreen::TOP_VIEW);
    journey.WaitFor("the view from above", [&] {
        return camera->StrategicState() && !camera->HasStateFlag(MapCameraState::TransitioningZoom);
    });
    FirstLaunch::WaitForTheTown(journey);
    journey.RunSeconds(1);
    AnswerASpeedWarning(journey);
    journey.Screenshot(city);
    journey.Tap(MapScreen::RECENTER);
    journey.WaitFor("the close view", [&] {
        return !camera->StrategicState() && !camera->HasStateFlag(MapCameraState::TransitioningZoom);
    });
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    for (const std::string& city : Tiles::City::Names())
        Visit(journey, city);
}

const Script SCRIPT("Jumps the phone to the middle of every city of the map's surveys, and looks at each from above",
                    &Play);

} // namespace

} // namespace Sandbox
