/*
 * Pairs each kind of fetcher with the decoder for the tiles it delivers, and leaves all further
 * work to those two. The constructors differ only in the pair they build.
 */
#include "map/tiles/fetch/MapTileProviders.h"

#include "map/tiles/decode/MapTileDecoderOsm.h"
#include "map/tiles/decode/MapTileDecoderV2.h"
#include "map/tiles/fetch/MapTileFetcherBundleBase.h"

namespace Veltrix::Platform::Maps::Internal {

namespace {

/// Every provider keeps what its cache held.
constexpr bool CLEAR_ON_OPEN = false;

} // namespace

// Takes ownership of both parts; neither is checked for null, and the accessors dereference them.
MapTileProviderBase::MapTileProviderBase(std::shared_ptr<IMapTileFetcher> fetcher,
                                         std::unique_ptr<IMapTileDecoder> decoder)
    : m_fetcher(std::move(fetcher))
    , m_decoder(std::move(decoder))
{
}

MapTileProviderBase::~MapTileProviderBase() = default;

MapTileProviderOsm::MapTileProviderOsm(std::shared_ptr<Network::INetwork> network,
                                       const Proto::TEMP::MapProvider& mapProvider,
                                       const std::filesystem::path& dataDirectory)
    : MapTileProviderBase(
          std::make_shared<Osm::MapTileFetcherOsm>(std::move(network), mapProvider, dataDirectory, CLEAR_ON_OPEN),
          std::make_unique<Osm::MapTileDecoderOsm>(mapProvider))
{
}

// Shares its decoder type with the single-tile provider, because the bundle fetcher splits a
// download into the same tile entries, read by the same ReadTileEntry. Overlapping bundle zoom
// ranges make the fetcher's constructor throw, and then no provider comes to be.
MapTileProviderBundle::MapTileProviderBundle(std::shared_ptr<Network::INetwork> network,
                                             const Proto::TEMP::MapProvider& mapProvider,
                                             const std::filesystem::path& dataDirectory)
    : MapTileProviderBase(
          std::make_shared<Bundle::MapTileFetcherBundle>(std::move(network), mapProvider, dataDirectory, CLEAR_ON_OPEN),
          std::make_unique<Osm::MapTileDecoderOsm>(mapProvider))
{
}

// The decoder takes nothing from mapProvider; only the fetcher reads it. Overlapping zoom ranges
// throw here as well.
MapTileProviderV2::MapTileProviderV2(std::shared_ptr<Network::INetwork> network,
                                     const Proto::TEMP::MapProvider& mapProvider,
                                     const std::filesystem::path& dataDirectory)
    : MapTileProviderBase(
          std::make_shared<Bundle::MapTileFetcherV2>(std::move(network), mapProvider, dataDirectory, CLEAR_ON_OPEN),
          std::make_unique<Bundle::V2::MapTileDecoderV2>())
{
}

} // namespace Veltrix::Platform::Maps::Internal
