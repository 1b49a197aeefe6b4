#pragma once

#include "map/tiles/pipeline/IMapTileProvider.h"

#include <filesystem>

namespace Veltrix::Platform::Maps::Network {
class INetwork;
}

namespace Veltrix::Platform::Maps::Internal {

/// Makes the provider of a map type, sharing one network among them all.
class MapTileProviderFactory final : public IMapTileProviderFactory {
public:
    MapTileProviderFactory(std::shared_ptr<Network::INetwork> network, std::filesystem::path dataDirectory);

    /// Throws NotSupportedError for `GMM`; null for the map types that have no tiles.
    std::shared_ptr<IMapTileProvider> CreateInstance(const Proto::TEMP::MapProvider& mapProvider) override;

private:
    std::shared_ptr<Network::INetwork> m_network;
    std::filesystem::path m_dataDirectory;
};

} // namespace Veltrix::Platform::Maps::Internal
