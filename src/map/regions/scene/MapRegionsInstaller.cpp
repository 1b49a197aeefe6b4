/*
 * Registers the map's region managers, pools and factories with the container, leaving out the
 * parts whose prefab or parent the scene has not set. InstallBindings is the entry and calls the
 * helpers for points of interest and beacons; raid points are reached only through the points of
 * interest. Signal posts and raid points use the same pool template, so their prefabs, parents and
 * sizes are each bound for one pool type alone.
 */
#include "map/regions/scene/MapRegionsInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "map/api/space/MapInjectID.h"
#include "map/debug/DebugMapSpawns.h"
#include "map/regions/beacons/BeaconMapObjectManager.h"
#include "map/regions/cartridges/MapRegionCartridgesManager.h"
#include "map/regions/details/MapRegionDetailsManager.h"
#include "map/regions/info/MapRegionFortificationManager.h"
#include "map/regions/info/MapRegionRewardsManager.h"
#include "map/regions/info/MapRegionSocialActivityManager.h"
#include "map/regions/poi/MapRegionPOI.h"
#include "map/regions/poi/MapRegionPOIManager.h"
#include "map/regions/poi/MapRegionPOIPool.h"
#include "map/regions/poi/POIEffectFactory.h"
#include "map/regions/raids/MapRegionRaidPOI.h"
#include "map/regions/state/RegionStateManager.h"
#include "map/regions/threat/MapRegionThreatCombatVictoryFeedbackManager.h"
#include "map/regions/threat/MapRegionThreatManager.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/models/CharacterFactory.h"

namespace Tavro {

void MapRegionsInstaller::Describe(TypeBuilder<MapRegionsInstaller>& type)
{
    // Every reference here may be unset: a missing details manager is created, and for the others
    // the bindings that need them are skipped. Code added below has to keep testing them for null.
    type.Field<&MapRegionsInstaller::m_regionDetailsManager>(Optional)
        .Field<&MapRegionsInstaller::m_signalPostPrefab>(Optional)
        .Field<&MapRegionsInstaller::m_poiParentTransform>(Optional)
        .Field<&MapRegionsInstaller::m_poiPoolInitialSize>(Optional)
        .Field<&MapRegionsInstaller::m_poiEffectAssetArchive>(Optional)
        .Field<&MapRegionsInstaller::m_raidPOIPrefab>(Optional)
        .Field<&MapRegionsInstaller::m_raidPOIPoolInitialSize>(Optional)
        .Field<&MapRegionsInstaller::m_beaconParentTransform>(Optional);
}

void MapRegionsInstaller::InstallBindings(Container& container)
{
    // The component has to exist before the next statement, which binds this very instance.
    if (!m_regionDetailsManager)
        m_regionDetailsManager = GetSceneObject().AddComponent<MapRegionDetailsManager>();
    container.BindInstance(m_regionDetailsManager).WithInterfaces().Queued().Eager();
    container.Bind<RegionStateManager>().WithInterfaces().Eager();
    BindPointsOfInterest(container);
    container.Bind<MapRegionFortificationManager>().WithInterfaces().Eager();
    container.Bind<MapRegionRewardsManager>().WithInterfaces().Eager();
    BindBeacons(container);
    container.Bind<MapRegionCartridgesManager>().InterfacesOnly().Eager();
    container.Bind<MapRegionSocialActivityManager>().WithInterfaces().Eager();
    container.Bind<DebugMapCharacterManager>().WithInterfaces().AsOwnClass();
    container.Bind<DebugMapTinkrelManager>().WithInterfaces().AsOwnClass();
    container.Bind<MapRegionThreatManager>().WithInterfaces().Eager();
    container.Bind<MapRegionThreatCombatVictoryFeedbackManager>().WithInterfaces().Eager();
}

void MapRegionsInstaller::BindPointsOfInterest(Container& container)
{
    // Returning here skips the whole group: the pool, the effects, the raid points and
    // MapRegionPOIManager. A raid prefab without a signal post prefab therefore binds nothing.
    if (!m_signalPostPrefab)
        return;
    container.BindInstance(m_signalPostPrefab).OnlyFor<MapRegionPOIPool<MapRegionPOI>>();
    if (m_poiParentTransform)
        container.BindInstance(m_poiParentTransform).OnlyFor<MapRegionPOIPool<MapRegionPOI>>();
    // Both pools read their size under the same ID, and OnlyFor keeps the two values apart: with
    // the defaults the signal post pool gets 30 and the raid pool 0.
    container.BindValue(m_poiPoolInitialSize)
        .WithId(std::string(MapInjectIds::PoolInitialSize))
        .OnlyFor<MapRegionPOIPool<MapRegionPOI>>();
    container.Bind<MapRegionPOIPool<MapRegionPOI>>().WithInterfaces();
    // Bound by the map and not with the game's archives: its effects are templates of the map's own bundle.
    if (m_poiEffectAssetArchive) {
        // The archive and the factory are bound together or not at all, so without an archive
        // nothing here provides a POIEffectFactory.
        container.BindInstance(m_poiEffectAssetArchive).WithInterfaces();
        container.Bind<POIEffectFactoryImpl>().As<POIEffectFactory>();
    }
    BindRaidPointsOfInterest(container);
    container.Bind<MapRegionPOIManager>().WithInterfaces().AsOwnClass().Eager();
}

void MapRegionsInstaller::BindRaidPointsOfInterest(Container& container)
{
    if (!m_raidPOIPrefab)
        return;
    container.BindInstance(m_raidPOIPrefab).OnlyFor<MapRegionPOIPool<MapRegionRaidPOI>>();
    // Raid points stand under the same parent as the signal posts. It is bound again because the
    // earlier binding is limited to the signal post pool.
    if (m_poiParentTransform)
        container.BindInstance(m_poiParentTransform).OnlyFor<MapRegionPOIPool<MapRegionRaidPOI>>();
    container.BindValue(m_raidPOIPoolInitialSize)
        .WithId(std::string(MapInjectIds::PoolInitialSize))
        .OnlyFor<MapRegionPOIPool<MapRegionRaidPOI>>();
    container.Bind<MapRegionPOIPool<MapRegionRaidPOI>>().WithInterfaces();
    // The boss preview comes from the raid's own models.
    container.Bind<CharacterFactoryImpl<RaidPOICharacterPrefabArchive>>()
        .As<CharacterFactory>()
        .OnlyFor<MapRegionRaidPOI>();
}

void MapRegionsInstaller::BindBeacons(Container& container)
{
    // Without the parent neither the beacon manager nor its factory is bound, so whatever asks for
    // them must cope with their absence.
    if (!m_beaconParentTransform)
        return;
    container.Bind<BeaconMapObjectManager>().WithInterfaces().AsOwnClass().Eager();
    container.BindInstance(m_beaconParentTransform).OnlyFor<BeaconMapObjectFactoryImpl>();
    container.Bind<BeaconMapObjectFactoryImpl>().As<BeaconMapObjectFactory>();
}

} // namespace Tavro
