#pragma once

#include "map/tiles/pipeline/IMapTileDecoder.h"

namespace Veltrix::Platform::Maps::Proto::TEMP {
struct MapProvider;
}

namespace Veltrix::Platform::Maps::Internal::Osm {

/// Decodes binary vector tiles by a provider's layer rules. A bad tile is logged and gives no result.
class MapTileDecoderOsm final : public IMapTileDecoder {
public:
    explicit MapTileDecoderOsm(const Proto::TEMP::MapProvider& mapProvider);

    std::unique_ptr<MapTileDecoderData> Decode(const MapTileData& tileData) const override;

private:
    std::shared_ptr<const Proto::TEMP::MapProvider> m_mapProvider;
};

} // namespace Veltrix::Platform::Maps::Internal::Osm
