#include "map/tiles/kit/tiles/TileBuilderBase.h"

namespace VeltrixLabs::Tiles::Client {

void TileBuilderBase::Describe(TypeBuilder<TileBuilderBase>& type)
{
    type.Field("mapLayer", &TileBuilderBase::mapLayer);
}

void TileBuilderBase::OnTileDeleted(const std::shared_ptr<PlatformMaps::MapTile>& /*tile*/) {}

} // namespace VeltrixLabs::Tiles::Client
