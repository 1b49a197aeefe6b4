#pragma once

#include "map/tiles/coordinates/ViewPoint.h"
#include "map/tiles/pipeline/MapCompositionRoot.h"
#include "sandbox/server/tiles/TownTile.h"

#include <mutex>

namespace Sandbox::Tiles {

using Veltrix::Platform::Maps::Internal::MapType;

/// Every path that the tile server answers begins with this.
constexpr std::string_view TILE_PATH_PREFIX = "/tiles/";

/// Settings that send the whole world to the server at `origin` ("http://host:port"), through a provider of that type.
Veltrix::Platform::Maps::Proto::TEMP::MapCompositionRoot TownComposition(std::string_view origin, MapType type,
                                                                         int32_t epoch = 1);

/// What a path asks for.
struct TileRequest {
    MapType Type;
    TileCoord Coord; ///< Of the tile, or of the bundle.
    int32_t TileZoom;
    int32_t Epoch;
};

/// What the tiles show: the generated town, endless and quick to draw, or the real city of the installed survey.
enum class Ground { Town, City };

/// The ground that a server serves until a run chooses another: the city where its survey is installed.
Ground DefaultGround();

DrawTile DrawerOf(Ground ground);

/// The body of the answer.
Bytes Serve(const TileRequest& request, Ground ground = Ground::Town);

/// The tile server without its socket. Safe on any thread.
///
/// A tile's name is a hash, so the only way back to the tile is to try candidates: the source searches outward from
/// the places it was told to expect and from the last tile it found, and so follows a player who walks or drags.
class TileSource {
public:
    /// Call it wherever the player starts or jumps to.
    void ExpectRequestsNear(Veltrix::Platform::Maps::LatLng place);
    void SetGround(Ground ground);

    /// `path` may be percent-encoded or not. None stands for a 404.
    std::optional<TileRequest> Resolve(std::string_view path);
    std::optional<Bytes> Answer(std::string_view path);

private:
    std::mutex m_mutex;
    std::vector<Veltrix::Platform::Maps::LatLng> m_expected;
    std::optional<Veltrix::Platform::Maps::LatLng> m_lastFound;
    int32_t m_lastZoom = 0;
    Ground m_ground = DefaultGround();
};

} // namespace Sandbox::Tiles
