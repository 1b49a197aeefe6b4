#pragma once

#include "map/tiles/pipeline/TileRecords.h"

namespace Veltrix::Platform::Maps::Internal::Storage {

/// One row of a tile cache. A row's cost is the length of its two blobs.
struct CacheRecord {
    int64_t Key = 0;
    int64_t Cost = 0;
    Bytes TileData;
    Bytes LabelData;
    int64_t Epoch = 0;

    static CacheRecord FromMapTileData(const MapTileData& mapTileData);
    /// The tile data's own epoch stays unset.
    MapTileData ToMapTileData(const TileCoord& coord) const;

    bool operator==(const CacheRecord&) const = default;
};

} // namespace Veltrix::Platform::Maps::Internal::Storage
