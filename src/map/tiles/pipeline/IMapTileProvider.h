#pragma once

#include "engine/base/Namespaces.h"

#include <memory>

namespace Veltrix::Platform::Maps::Proto::TEMP {
struct MapProvider;
}

namespace Veltrix::Platform::Maps::Internal {

class IMapTileDecoder;
class IMapTileFetcher;

/// A source of tiles: where their bytes come from, and what reads them.
class IMapTileProvider {
public:
    virtual ~IMapTileProvider() = default;
    virtual IMapTileFetcher& Fetcher() = 0;
    virtual const IMapTileDecoder& Decoder() const = 0;
};

/// Makes the provider that a piece of the composition settings describes.
class IMapTileProviderFactory {
public:
    virtual ~IMapTileProviderFactory() = default;
    /// Null for a map type that has no tiles.
    virtual std::shared_ptr<IMapTileProvider> CreateInstance(const Proto::TEMP::MapProvider& mapProvider) = 0;
};

} // namespace Veltrix::Platform::Maps::Internal
