#pragma once

#include "sandbox/server/tiles/TileSource.h"

namespace Sandbox {

class Server;

/// The tile server: `server.State<MapTiles>()`. It serves the town for every provider at once; the map settings say
/// which one the clients use.
struct MapTiles {
    MapTiles();

    Tiles::TileSource source;
};

/// Points every client of the server at its town, through a provider of that type, with the tiles of that epoch.
void ServeTown(Server& server, Tiles::MapType type, int32_t epoch = 1);

/// Serves that ground from now on, and expects requests where its player starts.
void ServeGround(Server& server, Tiles::Ground ground);
/// Shows that city of the installed surveys from now on (see Tiles::City::Choose), in every world of the process, and
/// expects requests at its middle, where the phone now starts.
void ServeCity(Server& server, std::string_view name);
/// Where a player of that ground starts.
Veltrix::Platform::Maps::LatLng StartOf(Tiles::Ground ground);

} // namespace Sandbox
