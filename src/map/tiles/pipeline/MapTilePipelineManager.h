#pragma once

#include "map/tiles/pipeline/IMapTileFetcher.h"
#include "map/tiles/pipeline/MapCompositionRoot.h"

#include <mutex>

namespace Veltrix::Platform::Maps::Internal {

class IMapTileDecoder;
class IMapTileProvider;
class IMapTileProviderFactory;
class MapTileDecoderData;

/// The provider and area that serve one tile. Without a provider it is invalid, and yields no tile.
class MapTilePipeline {
public:
    MapTilePipeline() = default;
    MapTilePipeline(std::shared_ptr<IMapTileProvider> provider, MapArea mapArea);

    bool IsValid() const { return m_provider != nullptr; }
    /// The tile takes the area's epoch.
    std::shared_ptr<InternalMapTile> CreateTile(int32_t column, int32_t row, double originX, double originY,
                                                double originZ, double size, int32_t zoom) const;
    TileFuture RequestTileAsync(const TileCoord& coord, int32_t epoch,
                                const Threading::CancellationToken& cancellation) const;
    std::unique_ptr<MapTileDecoderData> Decode(const MapTileData& data) const;

private:
    std::shared_ptr<IMapTileProvider> m_provider;
    std::optional<MapArea> m_mapArea;
};

/// Holds the installed composition settings and one provider per provider name, made when a tile first needs it.
class MapTilePipelineManager {
public:
    MapTilePipelineManager(std::shared_ptr<IMapTileProviderFactory> providerFactory,
                           std::optional<ClientVersion> clientVersion);
    MapTilePipelineManager(const MapTilePipelineManager&) = delete;
    MapTilePipelineManager& operator=(const MapTilePipelineManager&) = delete;
    ~MapTilePipelineManager() { DisposeAllFetchers(); }

    /// Installs new settings. The providers of the old ones are closed: their caches end, and the tiles that they
    /// serve are made by new providers.
    void OnSettingsEvent(const Proto::TEMP::MapCompositionRoot& message);
    std::shared_ptr<const MapCompositionRoot> CompositionRoot() const;
    int32_t GetMinZoomLevel() const { return m_minZoomLevel; }
    int32_t GetMaxZoomLevel() const { return m_maxZoomLevel; }

    /// Invalid where no provider serves the tile. A provider that cannot be made is logged once per settings.
    MapTilePipeline GetMapTilePipeline(int32_t column, int32_t row, int32_t zoom);

    void StartAllFetchers();
    void StopAllFetchers();
    void FlushAllFetchers();
    /// Closes every provider's cache, for good.
    void DisposeAllFetchers();

private:
    struct ProviderDetails {
        MapProvider Parameters;
        std::shared_ptr<IMapTileProvider> Provider; ///< Null for a provider that cannot be made.

        bool Matches(const MapProvider& other) const { return Parameters == other; }
    };

    std::shared_ptr<IMapTileProvider> CreateNewMapTileProvider(const MapProvider& parameters);
    void CalculateMinAndMaxZoomLevels(const MapCompositionRoot& root);
    /// The fetchers of the providers made so far; they are started and stopped outside the lock.
    std::vector<std::shared_ptr<IMapTileProvider>> CachedProviders(std::optional<bool> markStarted);

    std::map<std::string, ProviderDetails> m_providerMap;
    mutable std::mutex m_providerMapLock;
    std::shared_ptr<IMapTileProviderFactory> m_providerFactory;
    bool m_fetchersStarted = false;
    std::shared_ptr<const MapCompositionRoot> m_mapCompositionRoot;
    mutable std::mutex m_mapCompositionRootLock;
    int32_t m_minZoomLevel = 0;
    int32_t m_maxZoomLevel = 0;
    std::optional<ClientVersion> m_clientVersion;
};

} // namespace Veltrix::Platform::Maps::Internal
