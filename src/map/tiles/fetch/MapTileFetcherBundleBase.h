#pragma once

#include "map/tiles/fetch/MapTileFetcherOsm.h"

#include <map>

namespace Veltrix::Platform::Maps::Internal::Bundle {

/// Fetches a tile with every neighbour of its bundle in one download, which concurrent requests for tiles of that
/// bundle share.
class MapTileFetcherBundleBase : public CachedTileFetcher {
public:
    /// None, and a log line, for a level outside every bundle zoom range.
    std::optional<TileCoord> GetParentBundleCoord(const TileCoord& tileCoord) const;
    TileFuture RequestTileFromCache(const TileCoord& tileCoord, int32_t epoch,
                                    const Threading::CancellationToken& cancellationToken);
    /// The result of the download under way for the tile's bundle; none when the caller must download it.
    std::optional<TileFuture> GetPendingFetchTask(const TileCoord& tileCoord);
    TileFuture RequestTileFromNetwork(const TileCoord& requestedCoord, int32_t epoch,
                                      const Threading::CancellationToken& cancellationToken);

protected:
    /// Throws ArgumentError when the provider's bundle zoom ranges overlap.
    MapTileFetcherBundleBase(std::shared_ptr<Network::INetwork> network, const Proto::TEMP::MapProvider& mapProvider,
                             const std::filesystem::path& dataDirectory, bool clearOnOpen);

    /// The tiles of a downloaded bundle; none, and a log line, for a body that does not parse.
    virtual std::optional<std::vector<Osm::TileData>> ReadBundle(const TileCoord& bundleCoord, ByteView body) const = 0;

private:
    /// Joins the download under way for the tile's bundle, or starts one.
    TileFuture RequestMissingTile(const TileCoord& tileCoord, int32_t epoch,
                                  const Threading::CancellationToken& cancellationToken) override;

    using Waiter = Threading::Promise<std::optional<MapTileData>>;
    /// Bundle index and requested level.
    using PendingKey = std::pair<uint64_t, int32_t>;
    using PendingFetchesDictionary = std::map<PendingKey, std::map<uint64_t, Waiter>>;

    void Deliver(const TileCoord& requestedCoord, const TileCoord& bundleCoord, PendingKey key,
                 const Threading::Outcome<Network::NetworkResponse>& response, const Waiter& answer);
    std::map<uint64_t, Waiter> TakeWaiters(PendingKey key);

    std::mutex m_pendingFetchesLock;
    PendingFetchesDictionary m_pendingFetches;
    TileBundleUrlGenerator m_urlGenerator;
    std::map<int32_t, int32_t> m_zoomOffsets;
};

/// Bundles of binary vector tiles.
class MapTileFetcherBundle final : public MapTileFetcherBundleBase {
public:
    MapTileFetcherBundle(std::shared_ptr<Network::INetwork> network, const Proto::TEMP::MapProvider& mapProvider,
                         const std::filesystem::path& dataDirectory, bool clearOnOpen)
        : MapTileFetcherBundleBase(std::move(network), mapProvider, dataDirectory, clearOnOpen)
    {
    }

    /// Throws for an entry without its header.
    static std::optional<std::vector<Osm::TileData>> ReadResponseData(ByteView bytes);

private:
    std::optional<std::vector<Osm::TileData>> ReadBundle(const TileCoord& bundleCoord, ByteView body) const override;
};

/// Bundles of protobuf tiles in one envelope. The cache keeps them tile by tile.
class MapTileFetcherV2 final : public MapTileFetcherBundleBase {
public:
    MapTileFetcherV2(std::shared_ptr<Network::INetwork> network, const Proto::TEMP::MapProvider& mapProvider,
                     const std::filesystem::path& dataDirectory, bool clearOnOpen)
        : MapTileFetcherBundleBase(std::move(network), mapProvider, dataDirectory, clearOnOpen)
    {
    }

    /// `bytes` is the opened payload of a `TiledBlob`.
    static std::optional<std::vector<Osm::TileData>> ReadResponseDataStream(ByteView bytes);

private:
    /// Throws for a body that is no `TiledBlob`, and for a broken envelope.
    std::optional<std::vector<Osm::TileData>> ReadBundle(const TileCoord& bundleCoord, ByteView body) const override;
};

} // namespace Veltrix::Platform::Maps::Internal::Bundle
