#pragma once

#include "map/tiles/fetch/Network.h"
#include "map/tiles/fetch/TileUrlGenerator.h"
#include "map/tiles/pipeline/IMapTileFetcher.h"

#include <filesystem>

namespace Veltrix::Platform::Maps::Proto::TEMP {
struct MapProvider;
struct MapTileDataProto;
} // namespace Veltrix::Platform::Maps::Proto::TEMP

namespace Veltrix::Platform::Maps::Internal::Storage {
class MapTileCache;
}

namespace Veltrix::Platform::Maps::Internal {

/// The file that the tiles of every provider of single tiles share.
constexpr const char* TILE_CACHE_NAME = "gtc";
/// The file that the tiles of every bundle provider share.
constexpr const char* BUNDLE_CACHE_NAME = "vtc";
/// In bytes of tile data.
constexpr int64_t TILE_CACHE_SIZE_LIMIT = 30'000'000;

/// Hands raw tiles that came from the server to a cache, as their answer says, not as they were asked for.
std::optional<MapTileData> ToMapTileData(Osm::TileData tileData);

/// A fetcher that asks its disk cache first, and its server only for the tiles that the cache lacks. The cache opens at
/// the start and closes at the stop. A request in flight keeps the fetcher alive.
class CachedTileFetcher : public IMapTileFetcher, public std::enable_shared_from_this<CachedTileFetcher> {
public:
    ~CachedTileFetcher() override;

    void Start() override;
    void Stop() override;
    void Flush() override {}
    void Dispose() override;
    TileFuture RequestTileAsync(const TileCoord& tileCoord, int32_t epoch,
                                const Threading::CancellationToken& cancellationToken) final;

protected:
    CachedTileFetcher(std::shared_ptr<Network::INetwork> network, const char* cacheName,
                      const std::filesystem::path& dataDirectory, bool clearOnOpen);

    /// A tile that the cache does not hold. What this throws is the request's error.
    virtual TileFuture RequestMissingTile(const TileCoord& tileCoord, int32_t epoch,
                                          const Threading::CancellationToken& cancellationToken) = 0;

    template <class Fetcher>
    std::shared_ptr<Fetcher> SharedSelf()
    {
        return std::static_pointer_cast<Fetcher>(shared_from_this());
    }

    Network::INetwork& GetNetwork() const { return *m_network; }
    Storage::MapTileCache& GetCache() const { return *m_cache; }

private:
    std::shared_ptr<Network::INetwork> m_network;
    std::unique_ptr<Storage::MapTileCache> m_cache;
};

} // namespace Veltrix::Platform::Maps::Internal

namespace Veltrix::Platform::Maps::Internal::Osm {

/// Fetches single tiles.
class MapTileFetcherOsm final : public CachedTileFetcher {
public:
    MapTileFetcherOsm(std::shared_ptr<Network::INetwork> network, const Proto::TEMP::MapProvider& mapProvider,
                      const std::filesystem::path& dataDirectory, bool clearOnOpen);

    /// None, and a log line, for bytes that are no `MapTileDataProto`. Throws for one without its header.
    static std::optional<TileData> ReadResponseData(ByteView bytes);
    /// One tile as the server sent it, under the coordinate and epoch of its header. Throws without the header.
    static TileData ReadTileEntry(Proto::TEMP::MapTileDataProto& entry);

private:
    TileFuture RequestMissingTile(const TileCoord& tileCoord, int32_t epoch,
                                  const Threading::CancellationToken& cancellationToken) override;

    TileUrlGenerator m_urlGenerator;
};

} // namespace Veltrix::Platform::Maps::Internal::Osm
