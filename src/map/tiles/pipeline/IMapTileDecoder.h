#pragma once

#include "map/tiles/pipeline/TileRecords.h"

#include <optional>

namespace Veltrix::Platform::Maps::Internal {

class IMapTileBuilder;

/// Fetched bytes that know how to become a tile.
class MapTileDecoderData {
public:
    virtual ~MapTileDecoderData() = default;
    /// The builder has had its `OnCreateTile`.
    virtual std::optional<ProcessedTile> Process(IMapTileBuilder& builder) = 0;
};

/// Reads one provider's tile format. Called on several threads at once.
class IMapTileDecoder {
public:
    virtual ~IMapTileDecoder() = default;
    /// Null for a tile without data.
    virtual std::unique_ptr<MapTileDecoderData> Decode(const MapTileData& tileData) const = 0;
};

} // namespace Veltrix::Platform::Maps::Internal
