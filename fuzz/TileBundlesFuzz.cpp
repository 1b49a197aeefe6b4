#include "engine/base/Log.h"
#include "map/tiles/fetch/MapTileFetcherBundleBase.h"
#include "map/tiles/storage/CacheRecord.h"

#include <cstdlib>

using namespace Engine;
using namespace Veltrix::Platform::Maps::Internal;

namespace {

/// Each tile goes to the cache as a row, and comes back from it as the tile it was.
void Store(const std::optional<std::vector<Osm::TileData>>& tiles)
{
    for (const Osm::TileData& tile : tiles.value_or(std::vector<Osm::TileData>())) {
        const std::optional<MapTileData> data = ToMapTileData(tile);
        const auto record = Storage::CacheRecord::FromMapTileData(*data);
        const MapTileData again = record.ToMapTileData(data->Coord);
        if (static_cast<uint64_t>(record.Key) != tile.Coord.Index() || again.Epoch != tile.Epoch
            || again.Data->TileDataBytes != tile.TileDataBytes
            || again.Data->CompressedLabelData != tile.CompressedLabelData)
            std::abort();
    }
}

} // namespace

// A downloaded bundle, as either kind of fetcher splits it into its tiles. An entry without its header is refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const LogSink quiet([](LogLevel, std::string_view) {});
    const ByteView body(data, size);
    try {
        Store(Bundle::MapTileFetcherBundle::ReadResponseData(body));
    } catch (const FormatError&) {
    }
    Store(Bundle::MapTileFetcherV2::ReadResponseDataStream(body));
    return 0;
}
