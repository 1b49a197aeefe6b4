/*
 * Binds the tile builders, the tile prefab, the tile manager and a prefab pool, and queues the
 * authored togglers for injection so that they receive their dependencies too.
 */
#include "map/scene/MapTileInstaller.h"

#include "core/state/GameStateObjectToggler.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "foundation/tarrow/scene/PrefabPool.h"
#include "map/api/space/MapInjectID.h"
#include "map/meshes/MapTile.h"
#include "map/meshes/MapTileManager.h"
#include "map/meshes/TileBuilderBase.h"

namespace Tavro {

void MapTileInstaller::Describe(TypeBuilder<MapTileInstaller>& type)
{
    type.Field<&MapTileInstaller::m_tileBuilders>()
        .Field<&MapTileInstaller::m_injectableObjects>()
        .Field<&MapTileInstaller::m_mapTilePrefab>();
}

void MapTileInstaller::InstallBindings(Container& container)
{
    // Each builder is added under the same interface in list order, so the authored order is the
    // binding order.
    for (const Ref<TileBuilderBase>& builder : m_tileBuilders)
        container.BindInstance(builder).As<ITileBuilder>();
    container.BindInstance(m_mapTilePrefab);
    container.Bind<MapTileManager>().WithInterfaces().Eager();
    // The parent is resolved when the pool is made, because MapInstaller binds it under this id.
    container.Bind<Tarrow::PrefabPool>().From([](Container& owner) {
        return std::make_unique<Tarrow::PrefabPool>(owner.Resolve<Transform>({.id = MapInjectIds::MapTileParent}));
    });
    for (const Ref<GameStateObjectToggler>& toggler : m_injectableObjects)
        container.QueueForInjection(toggler);
}

} // namespace Tavro
