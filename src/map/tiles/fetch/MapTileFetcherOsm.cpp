/*
 * Looks for a tile in the disk cache and turns to the server on a miss; the fetcher of single
 * tiles supplies that second step here as RequestMissingTile. A downloaded tile is parsed, queued
 * for the cache and then handed to the caller. Along this path a tile that cannot be had is an
 * empty value, while an exception travels as the future's error. The callbacks hold a shared_ptr
 * to the fetcher, so the fetcher must itself be owned by one.
 */
#include "map/tiles/fetch/MapTileFetcherOsm.h"

#include "map/tiles/Log.h"
#include "map/tiles/storage/MapTileCache.h"
#include "protocol/maps/GmmTile.h"
#include "protocol/maps/MapCompositionRoot.h"

namespace Veltrix::Platform::Maps::Internal {

// The result is never empty, so callers dereference it unchecked. Coordinate and epoch are copied
// out before tileData is moved into the shared payload.
std::optional<MapTileData> ToMapTileData(Osm::TileData tileData)
{
    const TileCoord coord = tileData.Coord;
    const int32_t epoch = tileData.Epoch;
    return MapTileData{.Coord = coord, .Epoch = epoch, .Data = std::make_shared<Osm::TileData>(std::move(tileData))};
}

CachedTileFetcher::CachedTileFetcher(std::shared_ptr<Network::INetwork> network, const char* cacheName,
                                     const std::filesystem::path& dataDirectory, bool clearOnOpen)
    : m_network(std::move(network))
    , m_cache(std::make_unique<Storage::MapTileCache>(cacheName, dataDirectory, TILE_CACHE_SIZE_LIMIT, clearOnOpen))
{
}

// Defined here, where MapTileCache is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
CachedTileFetcher::~CachedTileFetcher() = default;

void CachedTileFetcher::Start()
{
    m_cache->Initialize();
}

void CachedTileFetcher::Stop()
{
    m_cache->Shutdown();
}

void CachedTileFetcher::Dispose()
{
    m_cache->Dispose();
}

TileFuture CachedTileFetcher::RequestTileAsync(const TileCoord& tileCoord, int32_t epoch,
                                               const Threading::CancellationToken& cancellationToken)
{
    Threading::Promise<std::optional<MapTileData>> answer;
    const auto forward = [answer](const Threading::Outcome<std::optional<MapTileData>>& outcome) {
        if (outcome.HasValue())
            answer.SetValue(outcome.Value());
        else
            answer.SetError(outcome.Error());
    };
    m_cache->RequestTileAsync(tileCoord, epoch, cancellationToken)
        .Then([self = shared_from_this(), answer, forward, tileCoord, epoch,
               cancellationToken](const Threading::Outcome<std::optional<MapTileData>>& cached) {
            // A hit and a cache error both end the request here. Only an empty value, the sign of
            // a miss, goes on to the server.
            if (!cached.HasValue() || cached.Value()) {
                forward(cached);
                return;
            }
            // Covers what RequestMissingTile throws before it has a future to return, such as
            // RequestAsync's refusal of a cancelled token; otherwise the answer would never be
            // set.
            Threading::CompleteOnError(
                answer, [&] { self->RequestMissingTile(tileCoord, epoch, cancellationToken).Then(forward); });
        });
    return answer.GetFuture();
}

} // namespace Veltrix::Platform::Maps::Internal

namespace Veltrix::Platform::Maps::Internal::Osm {

using Threading::Outcome;
using Threading::Promise;

MapTileFetcherOsm::MapTileFetcherOsm(std::shared_ptr<Network::INetwork> network,
                                     const Proto::TEMP::MapProvider& mapProvider,
                                     const std::filesystem::path& dataDirectory, bool clearOnOpen)
    : CachedTileFetcher(std::move(network), TILE_CACHE_NAME, dataDirectory, clearOnOpen)
    , m_urlGenerator(mapProvider.QueryFormat, mapProvider.BaseUrl)
{
}

TileFuture MapTileFetcherOsm::RequestMissingTile(const TileCoord& tileCoord, int32_t epoch,
                                                 const Threading::CancellationToken& cancellationToken)
{
    Promise<std::optional<MapTileData>> answer;
    const std::string url = m_urlGenerator.GetMapTileUrl(tileCoord, epoch);
    GetNetwork()
        .RequestAsync(url, cancellationToken)
        .Then([self = SharedSelf<MapTileFetcherOsm>(), answer](const Outcome<Network::NetworkResponse>& response) {
            Threading::CompleteOnError(answer, [&] {
                // ResponseBytes is dereferenced only past this check, because the network layer
                // fills it only on success.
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
                // Queued first, because the next line moves the tile away.
                self->GetCache().QueueTileForAdd(*mapTileData);
                answer.SetValue(std::move(mapTileData));
            });
        });
    return answer.GetFuture();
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
    // Outside the try, so that a missing header is not taken for unreadable bytes: it throws on to
    // the caller, and the request ends in an error instead of none.
    return ReadTileEntry(message);
}

// Moves the tile and label bytes out of the entry, hence the non-const reference; the caller
// cannot read them from it afterwards.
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
