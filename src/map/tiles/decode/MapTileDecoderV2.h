#pragma once

#include "map/tiles/pipeline/IMapTileDecoder.h"

namespace Veltrix::Platform::Maps::Internal::Bundle::V2 {

/// Decodes protobuf tiles, every layer of them, subscribed or not. Processing a bad tile throws.
class MapTileDecoderV2 final : public IMapTileDecoder {
public:
    std::unique_ptr<MapTileDecoderData> Decode(const MapTileData& tileData) const override;
};

} // namespace Veltrix::Platform::Maps::Internal::Bundle::V2
