/*
 * Declares the providers through which the tile pipeline reaches a matching fetcher and decoder. A
 * subclass only chooses the pair in its constructor; the base keeps it and hands out references.
 */
#pragma once

#include "map/tiles/pipeline/IMapTileProvider.h"

#include <filesystem>

namespace Veltrix::Platform::Maps::Network {
// A declaration is enough, since the constructors only pass a shared_ptr to it.
class INetwork;
}

namespace Veltrix::Platform::Maps::Internal {

/// A fetcher and a decoder, both fixed when the provider is made.
class MapTileProviderBase : public IMapTileProvider {
public:
    // The reference is good for as long as the provider lives; a longer use needs a shared_ptr of
    // its own.
    IMapTileFetcher& Fetcher() override { return *m_fetcher; }
    const IMapTileDecoder& Decoder() const override { return *m_decoder; }

protected:
    MapTileProviderBase(std::shared_ptr<IMapTileFetcher> fetcher, std::unique_ptr<IMapTileDecoder> decoder);
    ~MapTileProviderBase() override;

private:
    // Shared because a request in flight holds the fetcher too, and may outlive the provider.
    std::shared_ptr<IMapTileFetcher> m_fetcher;
    std::unique_ptr<IMapTileDecoder> m_decoder;
};

/// Single binary tiles.
class MapTileProviderOsm final : public MapTileProviderBase {
public:
    MapTileProviderOsm(std::shared_ptr<Network::INetwork> network, const Proto::TEMP::MapProvider& mapProvider,
                       const std::filesystem::path& dataDirectory);
};

/// Bundles of binary tiles.
class MapTileProviderBundle final : public MapTileProviderBase {
public:
    MapTileProviderBundle(std::shared_ptr<Network::INetwork> network, const Proto::TEMP::MapProvider& mapProvider,
                          const std::filesystem::path& dataDirectory);
};

/// Bundles of protobuf tiles.
class MapTileProviderV2 final : public MapTileProviderBase {
public:
    MapTileProviderV2(std::shared_ptr<Network::INetwork> network, const Proto::TEMP::MapProvider& mapProvider,
                      const std::filesystem::path& dataDirectory);
};

} // namespace Veltrix::Platform::Maps::Internal
