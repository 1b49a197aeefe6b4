/*
 * Exposes a builder's layer as a reflected field and subscribes to that layer in Initialize, so
 * the field must be filled before the call.
 */
#include "map/tiles/kit/tiles/TileBuilderBase.h"

#include "map/tiles/pipeline/MapTileEventHandler.h"

namespace VeltrixLabs::Tiles::Client {

void TileBuilderBase::Describe(TypeBuilder<TileBuilderBase>& type)
{
    type.Field<&TileBuilderBase::mapLayer>();
}

void TileBuilderBase::OnTileDeleted(const std::shared_ptr<PlatformMaps::MapTile>& /*tile*/) {}

void TileBuilderBase::Initialize()
{
    PlatformMaps::MapTileEventHandler::SubscribeLayer(mapLayer);
}

} // namespace VeltrixLabs::Tiles::Client
