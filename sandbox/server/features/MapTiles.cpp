#include "sandbox/server/features/MapTiles.h"

#include "sandbox/device/DeviceLocation.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/tiles/CityTile.h"

namespace Sandbox {

namespace {

/// The provider that a server hands out until a run chooses another.
constexpr Tiles::MapType DEFAULT_TYPE = Tiles::MapType::VELTRIX_BUNDLE;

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
    source.ExpectRequestsNear({DeviceLocation::HOME_LATITUDE, DeviceLocation::HOME_LONGITUDE});
}

void ServeGround(Server& server, Tiles::Ground ground)
{
    Tiles::TileSource& source = server.State<MapTiles>()->source;
    source.SetGround(ground);
    source.ExpectRequestsNear(StartOf(ground));
}

Veltrix::Platform::Maps::LatLng StartOf(Tiles::Ground ground)
{
    if (ground == Tiles::Ground::City)
        return Tiles::City::Installed().Centre();
    return {DeviceLocation::HOME_LATITUDE, DeviceLocation::HOME_LONGITUDE};
}

void ServeTown(Server& server, Tiles::MapType type, int32_t epoch)
{
    server.SetMapSettings(Tiles::TownComposition(server.HttpsOrigin(), type, epoch));
}

} // namespace Sandbox
