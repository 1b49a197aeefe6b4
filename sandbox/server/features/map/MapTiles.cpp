#include "sandbox/server/features/map/MapTiles.h"

#include "sandbox/device/DeviceLocation.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/tiles/CityTile.h"

namespace Sandbox {

namespace {

/// The provider that a server hands out until a run chooses another.
constexpr Tiles::MapType DEFAULT_TYPE = Tiles::MapType::VELTRIX_BUNDLE;
/// Where the game's map looks before it knows the phone's place: the default location of its map settings in the
/// content. The endless town lies everywhere, and its player starts there too.
constexpr Veltrix::Platform::Maps::LatLng MAP_START{37.7664, -122.4481};

HttpReply AnswerTile(Server& server, const HttpRequest& request)
{
    // The source is safe on any thread and outlives the server's lock, which drawing a tile would hold up.
    Tiles::TileSource* const source = &server.State<MapTiles>()->source;
    std::optional<Bytes> body = source->Answer(request.path);
    return body ? HttpReply::Of(std::move(*body)) : HttpReply::Status(404);
}

const Server::Feature MAP_TILES([](Server& server) {
    server.OnHttpAnywhere("GET", std::string(Tiles::TILE_PATH_PREFIX), &AnswerTile);
    ServeTown(server, DEFAULT_TYPE);
});

} // namespace

MapTiles::MapTiles()
{
    // The map's first view is asked for before the phone's place is known, wherever the city lies.
    source.ExpectRequestsNear(MAP_START);
    source.ExpectRequestsNear(DeviceLocation::Home());
}

void ServeGround(Server& server, Tiles::Ground ground)
{
    Tiles::TileSource& source = server.State<MapTiles>()->source;
    source.SetGround(ground);
    source.ExpectRequestsNear(StartOf(ground));
}

void ServeCity(Server& server, std::string_view name)
{
    Tiles::City::Choose(name);
    ServeGround(server, Tiles::Ground::City);
}

Veltrix::Platform::Maps::LatLng StartOf(Tiles::Ground ground)
{
    return ground == Tiles::Ground::City ? Tiles::City::InstalledCentre() : MAP_START;
}

void ServeTown(Server& server, Tiles::MapType type, int32_t epoch)
{
    server.SetMapSettings(Tiles::TownComposition(server.HttpsOrigin(), type, epoch));
}

} // namespace Sandbox
