/*
 * Answers tile requests out of bundle downloads, so that one reply can serve many callers. A cache
 * miss arrives at RequestMissingTile, which either leaves a waiter in m_pendingFetches or, as the
 * first for its bundle and level, starts the download. Deliver then lets the subclass's ReadBundle
 * split the body, queues the tiles for the cache and answers the waiters. An entry in
 * m_pendingFetches stands for a download under way and has to go when that ends, well or badly, or
 * later requests would wait on it for good.
 */
#include "map/tiles/fetch/MapTileFetcherBundleBase.h"

#include "map/tiles/Log.h"
#include "map/tiles/formats/BundleUtils.h"
#include "map/tiles/pipeline/MapCompositionRoot.h"
#include "map/tiles/storage/MapTileCache.h"
#include "protocol/maps/GmmTile.h"
#include "protocol/maps/TileBundle.h"

namespace Veltrix::Platform::Maps::Internal::Bundle {

using Threading::Outcome;
using Threading::Promise;

MapTileFetcherBundleBase::MapTileFetcherBundleBase(std::shared_ptr<Network::INetwork> network,
                                                   const Proto::TEMP::MapProvider& mapProvider,
                                                   const std::filesystem::path& dataDirectory, bool clearOnOpen)
    : CachedTileFetcher(std::move(network), BUNDLE_CACHE_NAME, dataDirectory, clearOnOpen)
    , m_urlGenerator(mapProvider.QueryFormat, mapProvider.BaseUrl)
    , m_zoomOffsets(MapProviderExtensions::BuildZoomOffsetTable(mapProvider))
{
}

TileFuture MapTileFetcherBundleBase::RequestMissingTile(const TileCoord& tileCoord, int32_t epoch,
                                                        const Threading::CancellationToken& cancellationToken)
{
    if (std::optional<TileFuture> pending = GetPendingFetchTask(tileCoord))
        return std::move(*pending);
    return RequestTileFromNetwork(tileCoord, epoch, cancellationToken);
}

std::optional<TileCoord> MapTileFetcherBundleBase::GetParentBundleCoord(const TileCoord& tileCoord) const
{
    const auto offset = m_zoomOffsets.find(tileCoord.Zoom());
    if (offset == m_zoomOffsets.end()) {
        Logging::Log::Error(fmt::format("Could not find zoom offset for tile {}", tileCoord.ToString()));
        return std::nullopt;
    }
    return tileCoord.ToParentBundleCoord(offset->second);
}

TileFuture MapTileFetcherBundleBase::RequestTileFromCache(const TileCoord& tileCoord, int32_t epoch,
                                                          const Threading::CancellationToken& cancellationToken)
{
    return GetCache().RequestTileAsync(tileCoord, epoch, cancellationToken);
}

// None has two causes: the level has no bundle, or this call has just made the entry. In the
// second case the caller is bound to go on to RequestTileFromNetwork, whose end removes the entry.
std::optional<TileFuture> MapTileFetcherBundleBase::GetPendingFetchTask(const TileCoord& tileCoord)
{
    const std::optional<TileCoord> bundle = GetParentBundleCoord(tileCoord);
    if (!bundle)
        return std::nullopt;
    // Lookup and registration share one lock: if TakeWaiters could run between them, the new
    // waiter would miss the delivery and never be answered.
    const std::lock_guard lock(m_pendingFetchesLock);
    const auto [entry, isNew] = m_pendingFetches.try_emplace({bundle->Index(), tileCoord.Zoom()});
    if (isNew)
        return std::nullopt;
    return entry->second[tileCoord.Index()].GetFuture();
}

TileFuture MapTileFetcherBundleBase::RequestTileFromNetwork(const TileCoord& requestedCoord, int32_t epoch,
                                                            const Threading::CancellationToken& cancellationToken)
{
    const std::optional<TileCoord> bundle = GetParentBundleCoord(requestedCoord);
    if (!bundle)
        return TileFuture::FromValue(std::nullopt);

    // The level belongs to the key because the URL names it too: requests at two levels under one
    // bundle are separate downloads.
    const PendingKey key{bundle->Index(), requestedCoord.Zoom()};
    Promise<std::optional<MapTileData>> answer;
    try {
        const std::string url = m_urlGenerator.GetMapTileUrl(*bundle, epoch, requestedCoord.Zoom());
        GetNetwork()
            .RequestAsync(url, cancellationToken)
            .Then([self = SharedSelf<MapTileFetcherBundleBase>(), requestedCoord, bundle = *bundle, key,
                   answer](const Outcome<Network::NetworkResponse>& response) {
                self->Deliver(requestedCoord, bundle, key, response, answer);
            });
    } catch (...) {
        // RequestAsync can throw before it sends anything, as it does for a cancelled token.
        // Deliver does not run then, so the entry is removed here; waiters get none, and the
        // caller gets the error.
        for (const auto& [index, waiter] : TakeWaiters(key))
            waiter.SetValue(std::nullopt);
        answer.SetError(std::current_exception());
    }
    return answer.GetFuture();
}

void MapTileFetcherBundleBase::Deliver(const TileCoord& requestedCoord, const TileCoord& bundleCoord, PendingKey key,
                                       const Outcome<Network::NetworkResponse>& response, const Waiter& answer)
{
    // Taken before the body is read, so a request that misses the cache from here on finds no
    // entry and starts its own download.
    std::map<uint64_t, Waiter> waiters = TakeWaiters(key);
    std::optional<MapTileData> requested;
    std::exception_ptr error;
    try {
        const Network::NetworkResponse& body = response.Value();
        const auto tiles = body.IsHttpSuccess() ? ReadBundle(bundleCoord, *body.ResponseBytes) : std::nullopt;
        for (const Osm::TileData& tile : tiles.value_or(std::vector<Osm::TileData>())) {
            std::optional<MapTileData> mapTileData = ToMapTileData(tile);
            GetCache().QueueTileForAdd(*mapTileData);
            // Erasing an answered waiter leaves the loop below only those whose tile did not come,
            // and a tile listed twice cannot set a promise twice. If tiles 1, 2 and 3 arrive while
            // 2 and 7 are awaited, 2 is answered here and 7 gets none below.
            if (const auto waiter = waiters.find(mapTileData->Coord.Index()); waiter != waiters.end()) {
                waiter->second.SetValue(mapTileData);
                waiters.erase(waiter);
            }
            if (mapTileData->Coord == requestedCoord)
                requested = std::move(mapTileData);
        }
    } catch (...) {
        // Waiters served before the throw keep their tiles, the others get none, and the error
        // goes to the first requester alone.
        error = std::current_exception();
    }
    for (const auto& [index, waiter] : waiters)
        waiter.SetValue(std::nullopt);
    if (error)
        answer.SetError(error);
    else
        answer.SetValue(std::move(requested));
}

std::map<uint64_t, MapTileFetcherBundleBase::Waiter> MapTileFetcherBundleBase::TakeWaiters(PendingKey key)
{
    const std::lock_guard lock(m_pendingFetchesLock);
    const auto entry = m_pendingFetches.find(key);
    if (entry == m_pendingFetches.end())
        return {};
    // Moved out so that the promises are set after the lock is released; a continuation that ran
    // at once and asked for a tile would otherwise lock the same mutex again.
    std::map<uint64_t, Waiter> waiters = std::move(entry->second);
    m_pendingFetches.erase(entry);
    return waiters;
}

std::optional<std::vector<Osm::TileData>> MapTileFetcherBundle::ReadResponseData(ByteView bytes)
{
    Proto::TEMP::MapTileBundle bundle;
    try {
        bundle = Proto::TEMP::MapTileBundle::Parse(bytes);
    } catch (const FormatError& error) {
        Logging::Log::Error(fmt::format("Failed to parse MapTileData proto: {}", error.what()));
        return std::nullopt;
    }
    std::vector<Osm::TileData> tiles;
    // ReadTileEntry stands outside the try, so an entry without its header throws through to
    // Deliver, and then no tile of the bundle reaches the cache.
    for (Proto::TEMP::MapTileDataProto& entry : bundle.MapTile)
        tiles.push_back(Osm::MapTileFetcherOsm::ReadTileEntry(entry));
    return tiles;
}

std::optional<std::vector<Osm::TileData>> MapTileFetcherBundle::ReadBundle(const TileCoord&, ByteView body) const
{
    return ReadResponseData(body);
}

std::optional<std::vector<Osm::TileData>> MapTileFetcherV2::ReadResponseDataStream(ByteView bytes)
{
    Proto::MapTileBundle bundle;
    try {
        bundle = Proto::MapTileBundle::Parse(bytes);
    } catch (const FormatError& error) {
        Logging::Log::Error(fmt::format("Failed to parse MapTileData proto: {}", error.what()));
        return std::nullopt;
    }
    std::vector<Osm::TileData> tiles;
    for (const Proto::MapTile& tile : bundle.Tiles) {
        // The envelope's one epoch goes to each tile, and each is serialised by itself so that it
        // can be cached alone.
        tiles.push_back({.Coord = {tile.Zoom, tile.X, tile.Y}, .Epoch = bundle.Epoch, .TileDataBytes = tile.ToBytes()});
    }
    return tiles;
}

std::optional<std::vector<Osm::TileData>> MapTileFetcherV2::ReadBundle(const TileCoord& bundleCoord,
                                                                       ByteView body) const
{
    // A throw here becomes the requester's error, whereas an expanded envelope with a format error
    // is logged and gives none.
    const auto blob = Proto::TiledBlob::Parse(body);
    return ReadResponseDataStream(BundleUtils::ExpandStream(bundleCoord, blob.EncodedData));
}

} // namespace Veltrix::Platform::Maps::Internal::Bundle
