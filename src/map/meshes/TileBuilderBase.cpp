/*
 * Subscribes the map module to a builder's layer when the builder starts, or to nothing when
 * Layer() gives UNDEFINED.
 */
#include "map/meshes/TileBuilderBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "map/tiles/pipeline/MapTileEventHandler.h"

namespace Tavro {

void TileBuilderBase::Describe(TypeBuilder<TileBuilderBase>& type)
{
    type.Field<&TileBuilderBase::m_id>();
}

void TileBuilderBase::OnStart()
{
    if (Layer() != MapLayer::UNDEFINED)
        Veltrix::Platform::Maps::MapTileEventHandler::SubscribeLayer(Layer());
}

} // namespace Tavro
