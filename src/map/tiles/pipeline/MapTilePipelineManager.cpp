/*
 * Decides which provider serves a tile and keeps one provider per name for the current settings.
 * GetMapTilePipeline finds the area at the tile's centre and pairs it with a cached or newly made
 * provider; the resulting pipeline creates, requests and decodes tiles. New settings replace the
 * root and empty the cache, so providers are made again on demand. The root and the provider map
 * have a lock each, and calls that act on all fetchers work on a copy taken under the lock.
 */
#include "map/tiles/pipeline/MapTilePipelineManager.h"

#include "map/tiles/Log.h"
#include "map/tiles/coordinates/Projections.h"
#include "map/tiles/pipeline/IMapTileDecoder.h"
#include "map/tiles/pipeline/IMapTileProvider.h"

#include <limits>

namespace Veltrix::Platform::Maps::Internal {

MapTilePipeline::MapTilePipeline(std::shared_ptr<IMapTileProvider> provider, MapArea mapArea)
    : m_provider(std::move(provider))
    , m_mapArea(std::move(mapArea))
{
}

std::shared_ptr<InternalMapTile> MapTilePipeline::CreateTile(int32_t column, int32_t row, double originX,
                                                             double originY, double originZ, double size,
                                                             int32_t zoom) const
{
    // A pipeline without an area gives its tiles epoch 0.
    return std::make_shared<InternalMapTile>(InternalMapTile{.Coord = {zoom, column, row},
                                                             .Epoch = m_mapArea ? m_mapArea->Epoch : 0,
                                                             .OriginX = originX,
                                                             .OriginY = originY,
                                                             .OriginZ = originZ,
                                                             .Size = size});
}

TileFuture MapTilePipeline::RequestTileAsync(const TileCoord& coord, int32_t epoch,
                                             const Threading::CancellationToken& cancellation) const
{
    // A pipeline can exist without a provider, for a blank area or a refused provider, so callers
    // check IsValid before they use it.
    if (!m_provider)
        throw InvalidOperationError("The pipeline has no provider");
    return m_provider->Fetcher().RequestTileAsync(coord, epoch, cancellation);
}

std::unique_ptr<MapTileDecoderData> MapTilePipeline::Decode(const MapTileData& data) const
{
    if (!m_provider)
        throw InvalidOperationError("The pipeline has no provider");
    return m_provider->Decoder().Decode(data);
}

MapTilePipelineManager::MapTilePipelineManager(std::shared_ptr<IMapTileProviderFactory> providerFactory,
                                               std::optional<ClientVersion> clientVersion)
    : m_providerFactory(std::move(providerFactory))
    , m_mapCompositionRoot(MapCompositionRootFactory::CreateDefaultInstance())
    , m_clientVersion(std::move(clientVersion))
{
}

void MapTilePipelineManager::OnSettingsEvent(const Proto::TEMP::MapCompositionRoot& message)
{
    std::map<std::string, ProviderDetails> dropped;
    {
        // The root lock comes before the provider lock. GetMapTilePipeline releases the first
        // before it takes the second, so the two can't block each other.
        const std::lock_guard rootLock(m_mapCompositionRootLock);
        m_mapCompositionRoot = MapCompositionRootFactory::CreateInstance(message);
        CalculateMinAndMaxZoomLevels(*m_mapCompositionRoot);
        const std::lock_guard providerLock(m_providerMapLock);
        // Empties the cache in the same step that installs the root, so a provider made for the
        // old settings is not found under the new ones.
        dropped.swap(m_providerMap);
    }
    // Closing a cache waits for its worker, which must not wait for these locks meanwhile.
    for (const auto& [name, details] : dropped) {
        // An entry without a provider is a remembered refusal and has nothing to close.
        if (details.Provider)
            details.Provider->Fetcher().Dispose();
    }
}

std::shared_ptr<const MapCompositionRoot> MapTilePipelineManager::CompositionRoot() const
{
    const std::lock_guard lock(m_mapCompositionRootLock);
    // The caller gets its own reference, so its root stays valid and unchanged when new settings
    // arrive.
    return m_mapCompositionRoot;
}

void MapTilePipelineManager::CalculateMinAndMaxZoomLevels(const MapCompositionRoot& root)
{
    // Starts with the range inverted. Levels 3 to 14 and 10 to 17 become 3 to 17; with no
    // providers the minimum stays above the maximum, which HandleViewpoint takes as a sign to
    // choose nothing.
    int32_t minLevel = std::numeric_limits<int32_t>::max();
    int32_t maxLevel = std::numeric_limits<int32_t>::min();
    for (const auto& [name, provider] : root.Providers()) {
        minLevel = std::min(minLevel, provider.MinTileLevel);
        maxLevel = std::max(maxLevel, provider.MaxTileLevel);
    }
    m_minZoomLevel = minLevel;
    m_maxZoomLevel = maxLevel;
}

MapTilePipeline MapTilePipelineManager::GetMapTilePipeline(int32_t column, int32_t row, int32_t zoom)
{
    const std::shared_ptr<const MapCompositionRoot> root = CompositionRoot();
    // Half a tile is added to reach the centre. A corner is shared with neighbouring tiles and
    // could fall into another area.
    const double latitude = WebMercator::ToLatitude(row + 0.5, zoom);
    const double longitude = WebMercator::ToLongitude(column + 0.5, zoom);
    const MapCompositionRoot::Match match = root->FindFirstArea(latitude, longitude, zoom, m_clientVersion);
    if (match.Provider.MapType == MapType::BLANK || match.Provider.MapType == MapType::UNSET)
        return {};

    // Held through the creation below, so two threads can't both make a provider for one name.
    const std::lock_guard lock(m_providerMapLock);
    const auto cached = m_providerMap.find(match.Provider.Name);
    // The name alone isn't enough: the entry must also match the provider's parameters. Its
    // provider may be null, which passes a remembered refusal on without asking the factory again.
    if (cached != m_providerMap.end() && cached->second.Matches(match.Provider))
        return {cached->second.Provider, match.Area};
    return {CreateNewMapTileProvider(match.Provider), match.Area};
}

// Call with m_providerMapLock held, as this writes m_providerMap and reads m_fetchersStarted.
std::shared_ptr<IMapTileProvider> MapTilePipelineManager::CreateNewMapTileProvider(const MapProvider& parameters)
{
    std::shared_ptr<IMapTileProvider> provider;
    try {
        provider = m_providerFactory->CreateInstance(parameters);
    } catch (const Error& error) {
        // A provider that can no longer be served, or whose settings it refuses (such as overlapping bundle zoom
        // ranges), gives no tiles rather than failing the view update midway. It is remembered as such, so that the
        // error is logged once per settings rather than once per tile.
        Logging::Log::Error(error.what());
        m_providerMap.insert_or_assign(parameters.Name, ProviderDetails{parameters, nullptr});
        return nullptr;
    }
    // Unlike a thrown error, a null result is not remembered, so the factory is asked again at the
    // next lookup.
    if (!provider)
        return nullptr;
    // StartAllFetchers reaches only the providers cached when it runs, so one made later has to be
    // started here.
    if (m_fetchersStarted)
        provider->Fetcher().Start();
    m_providerMap.insert_or_assign(parameters.Name, ProviderDetails{parameters, provider});
    return provider;
}

std::vector<std::shared_ptr<IMapTileProvider>> MapTilePipelineManager::CachedProviders(std::optional<bool> markStarted)
{
    // Setting the flag and copying the list under one lock leaves no gap: a provider made before
    // is in the list, and one made after sees the new flag. An empty markStarted leaves the flag
    // alone.
    const std::lock_guard lock(m_providerMapLock);
    if (markStarted)
        m_fetchersStarted = *markStarted;
    std::vector<std::shared_ptr<IMapTileProvider>> providers;
    for (const auto& [name, details] : m_providerMap) {
        if (details.Provider)
            providers.push_back(details.Provider);
    }
    return providers;
}

void MapTilePipelineManager::StartAllFetchers()
{
    // The fetchers are called on the copied list, after the lock has been released.
    for (const auto& provider : CachedProviders(true))
        provider->Fetcher().Start();
}

void MapTilePipelineManager::StopAllFetchers()
{
    // The flag is now false, so providers made from here on stay idle until StartAllFetchers.
    for (const auto& provider : CachedProviders(false))
        provider->Fetcher().Stop();
}

void MapTilePipelineManager::FlushAllFetchers()
{
    for (const auto& provider : CachedProviders(std::nullopt))
        provider->Fetcher().Flush();
}

void MapTilePipelineManager::DisposeAllFetchers()
{
    std::map<std::string, ProviderDetails> providers;
    {
        const std::lock_guard lock(m_providerMapLock);
        m_fetchersStarted = false;
        // Taken out under the lock but disposed of after it, for the same reason as in
        // OnSettingsEvent.
        providers.swap(m_providerMap);
    }
    for (const auto& [name, details] : providers) {
        if (details.Provider)
            details.Provider->Fetcher().Dispose();
    }
}

} // namespace Veltrix::Platform::Maps::Internal
