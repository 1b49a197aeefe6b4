/*
 * Registers the map scene's geode services in the dependency container. Describe names the four
 * references that arrive as described fields, and InstallBindings hands each of them on as a ready
 * instance, then binds the factories, the managers and the signals that work with them.
 */
#include "map/regions/geodes/MapSceneInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/regions/geodes/KitMapManager.h"
#include "map/regions/geodes/MapGeodeAcquisitionInteractionFlow.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"
#include "map/settings/MapSettings.h"
#include "signals/MapSignals.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void MapSceneInstaller::Describe(TypeBuilder<MapSceneInstaller>& type)
{
    type.Field<&MapSceneInstaller::m_mapManager>()
        .Field<&MapSceneInstaller::m_mapSettings>()
        .Field<&MapSceneInstaller::m_mapGeodePrefab>()
        .Field<&MapSceneInstaller::m_relicPrefabAssetArchive>();
}

void MapSceneInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_mapManager).WithInterfaces().AsOwnClass();
    container.BindInstance(m_mapSettings);
    container.BindInstance(m_relicPrefabAssetArchive).WithInterfaces().Queued();
    container.Bind<VXMapRegionService>().WithInterfaces();
    container.Bind<GeodeVisualsFactoryImpl>().As<GeodeVisualsFactory>();
    // Offered to MapRegionGeodeFactoryImpl alone, so another class that asks for a MapRegionGeode
    // does not receive this prefab by accident.
    container.BindInstance(m_mapGeodePrefab).OnlyFor<MapRegionGeodeFactoryImpl>();
    container.Bind<MapRegionGeodeFactoryImpl>().As<MapRegionGeodeFactory>();
    container.Bind<MapRegionGeodesManager>().WithInterfaces().Eager();
    container.Bind<MapGeodeAcquisitionInteractionFlow>();
    container.Bind<MapInteractionManager>().WithInterfaces().Eager();
    // MapRegionWillUpdateSignal is the one that MapRegionFortificationManager listens to for
    // keeping its records in step with the map.
    DeclareSignals<DidSelectGeodeSignal, MapRegionWillUpdateSignal, TinkrelCollectionDidFinishSignal,
                   OpenMapLootBoxDidFinishSignal, TinkrelDidCollectSignal>(container);
}

} // namespace Tavro
