#include "map/tiles/fetch/MapTileFetcherOsm.h"

#include "map/tiles/Log.h"
#include "map/tiles/storage/MapTileCache.h"
#include "protocol/maps/GmmTile.h"
#include "protocol/maps/MapCompositionRoot.h"

namespace Veltrix::Platform::Maps::Internal {

std::optional<MapTileData> ToMapTileData(Osm::TileData tileData)
{
    const TileCoord coord = tileData.Coord;
    const int32_t epoch = tileData.Epoch;
    return MapTileData{.Coord = coord, .Epoch = epoch, .Data = std::make_shared<Osm::TileData>(std::move(tileData))};
}

} // namespace Veltrix::Platform::Maps::Internal

namespace Veltrix::Platform::Maps::Internal::Osm {

using Threading::Outcome;
using Threading::Promise;

MapTileFetcherOsm::MapTileFetcherOsm(std::shared_ptr<Network::INetwork> network,
                                     const Proto::TEMP::MapProvider& mapProvider,
                                     const std::filesystem::path& dataDirectory, bool clearOnOpen)
    : m_network(std::move(network))
    , m_cache(
          std::make_unique<Storage::MapTileCache>(TILE_CACHE_NAME, dataDirectory, TILE_CACHE_SIZE_LIMIT, clearOnOpen))
    , m_urlGenerator(mapProvider.QueryFormat, mapProvider.BaseUrl)
{
}

MapTileFetcherOsm::~MapTileFetcherOsm() = default;

void MapTileFetcherOsm::Start()
{
    m_cache->Initialize();
}

void MapTileFetcherOsm::Stop()
{
    m_cache->Shutdown();
}

void MapTileFetcherOsm::Dispose()
{
    m_cache->Dispose();
}

TileFuture MapTileFetcherOsm::RequestTileAsync(const TileCoord& tileCoord, int32_t epoch,
                                               const Threading::CancellationToken& cancellationToken)
{
    Promise<std::optional<MapTileData>> answer;
    m_cache->RequestTileAsync(tileCoord, epoch, cancellationToken)
        .Then([self = shared_from_this(), answer, tileCoord, epoch,
               cancellationToken](const Outcome<std::optional<MapTileData>>& cached) {
            if (!cached.HasValue())
                answer.SetError(cached.Error());
            else if (cached.Value())
                answer.SetValue(cached.Value());
            else
                self->RequestTileFromNetwork(tileCoord, epoch, cancellationToken, answer);
        });
    return answer.GetFuture();
}

void MapTileFetcherOsm::RequestTileFromNetwork(const TileCoord& tileCoord, int32_t epoch,
                                               const Threading::CancellationToken& cancellationToken,
                                               const Promise<std::optional<MapTileData>>& answer)
{
    Threading::CompleteOnError(answer, [&] {
        const std::string url = m_urlGenerator.GetMapTileUrl(tileCoord, epoch);
        m_network->RequestAsync(url, cancellationToken)
            .Then([self = shared_from_this(), answer](const Outcome<Network::NetworkResponse>& response) {
                Threading::CompleteOnError(answer, [&] {
                    if (!response.Value().IsHttpSuccess()) {
                        answer.SetValue(std::nullopt);
                        return;
                    }
                    std::optional<TileData> tileData = ReadResponseData(*response.Value().ResponseBytes);
                    if (!tileData) {
                        answer.SetValue(std::nullopt);
                        return;
                    }
                    std::optional<MapTileData> mapTileData = ToMapTileData(std::move(*tileData));
                    self->m_cache->QueueTileForAdd(*mapTileData);
                    answer.SetValue(std::move(mapTileData));
                });
            });
    });
}

std::optional<TileData> MapTileFetcherOsm::ReadResponseData(ByteView bytes)
{
    Proto::TEMP::MapTileDataProto message;
    try {
        message = Proto::TEMP::MapTileDataProto::Parse(bytes);
    } catch (const FormatError& error) {
        Logging::Log::Error(fmt::format("Failed to parse MapTileData proto: {}", error.what()));
        return std::nullopt;
    }
    return ReadTileEntry(message);
}

TileData MapTileFetcherOsm::ReadTileEntry(Proto::TEMP::MapTileDataProto& entry)
{
    if (!entry.MapTile)
        throw FormatError("A tile entry has no MapTile header");
    const Proto::TEMP::MapTileProto& header = *entry.MapTile;
    return {.Coord = {header.ZoomLevel, header.TileIndexX, header.TileIndexY},
            .Epoch = header.PertileEpoch,
            .TileDataBytes = std::move(entry.TileData),
            .CompressedLabelData = std::move(entry.LabelData)};
}

} // namespace Veltrix::Platform::Maps::Internal::Osm
