#pragma once

#include "engine/base/Bytes.h"
#include "map/tiles/coordinates/TileCoord.h"

#include <memory>
#include <string>
#include <vector>

// What a tile is at each stage of its way. A record is filled by one thread and never changed once handed on.

namespace Veltrix::Platform::Maps {
class MapTile;
}

namespace Veltrix::Platform::Maps::Internal {

/// A tile that a view wants. Two of them are the same tile only if they are the same object.
struct InternalMapTile {
    TileCoord Coord;
    int32_t Epoch = 0;
    double OriginX = 0;
    double OriginY = 0;
    double OriginZ = 0;
    double Size = 0;

    uint64_t Id() const { return Coord.Index(); }
    int32_t ZoomLevel() const { return Coord.Zoom(); }
    int32_t TileX() const { return Coord.X(); }
    int32_t TileY() const { return Coord.Y(); }
    std::string ToString() const;
};

namespace Osm {

/// A tile's bytes as the server sent them.
struct TileData {
    TileCoord Coord;
    int32_t Epoch = -1;
    Bytes TileDataBytes;
    Bytes CompressedLabelData;
};

} // namespace Osm

/// A fetcher's answer. The bytes are shared by the cache, the decoder and every request that waited.
struct MapTileData {
    TileCoord Coord;
    int32_t Epoch = 0;
    std::shared_ptr<const Osm::TileData> Data;
};

/// Whom to credit for a tile.
struct CopyrightInfo {
    uint16_t Year = 0; ///< 0 when unknown.
    std::vector<std::string> Providers;
};

/// A decoded tile waiting to be published.
struct ProcessedTile {
    std::shared_ptr<MapTile> Tile;
    Internal::CopyrightInfo CopyrightInfo;
};

} // namespace Veltrix::Platform::Maps::Internal
