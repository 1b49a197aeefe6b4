/*
 * Chooses the provider class from the map type and gives each one the same network and data
 * directory, along with its own parameters.
 */
#include "map/tiles/pipeline/MapTileProviderFactory.h"

#include "map/tiles/fetch/MapTileProviders.h"
#include "map/tiles/pipeline/MapCompositionRoot.h"

namespace Veltrix::Platform::Maps::Internal {

MapTileProviderFactory::MapTileProviderFactory(std::shared_ptr<Network::INetwork> network,
                                               std::filesystem::path dataDirectory)
    : m_network(std::move(network))
    , m_dataDirectory(std::move(dataDirectory))
{
}

std::shared_ptr<IMapTileProvider> MapTileProviderFactory::CreateInstance(const MapProvider& mapProvider)
{
    switch (mapProvider.MapType) {
    case MapType::GMM:
        // Thrown rather than returned as null, so the failure carries a reason that can be logged.
        throw NotSupportedError("The 'GMM' map tile provider is no longer supported!");
    case MapType::OSM:
        return std::make_shared<MapTileProviderOsm>(m_network, mapProvider, m_dataDirectory);
    case MapType::GMM_BUNDLE:
        return std::make_shared<MapTileProviderBundle>(m_network, mapProvider, m_dataDirectory);
    case MapType::VELTRIX_BUNDLE:
        return std::make_shared<MapTileProviderV2>(m_network, mapProvider, m_dataDirectory);
    // Null is a normal answer here, so a caller has to handle both an exception and an empty
    // pointer.
    default:
        return nullptr;
    }
}

} // namespace Veltrix::Platform::Maps::Internal
