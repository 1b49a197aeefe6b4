/*
 * Converts between a fetched tile and a cache row, copying the blobs both ways so that neither
 * side shares bytes with the other.
 */
#include "map/tiles/storage/CacheRecord.h"

namespace Veltrix::Platform::Maps::Internal::Storage {

CacheRecord CacheRecord::FromMapTileData(const MapTileData& mapTileData)
{
    // SQLite integers are signed, so the unsigned index is cast. Without data the blobs stay empty
    // and the cost is 0.
    CacheRecord record{.Key = static_cast<int64_t>(mapTileData.Coord.Index()), .Epoch = mapTileData.Epoch};
    if (mapTileData.Data) {
        record.TileData = mapTileData.Data->TileDataBytes;
        record.LabelData = mapTileData.Data->CompressedLabelData;
    }
    // Blobs of 300 and 20 bytes give a cost of 320.
    record.Cost = static_cast<int64_t>(record.TileData.size() + record.LabelData.size());
    return record;
}

MapTileData CacheRecord::ToMapTileData(const TileCoord& coord) const
{
    auto data = std::make_shared<Osm::TileData>(
        Osm::TileData{.Coord = coord, .TileDataBytes = TileData, .CompressedLabelData = LabelData});
    return {.Coord = coord, .Epoch = static_cast<int32_t>(Epoch), .Data = std::move(data)};
}

} // namespace Veltrix::Platform::Maps::Internal::Storage
