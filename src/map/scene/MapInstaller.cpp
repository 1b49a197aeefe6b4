/*
 * Fills a dependency container with the map world, working from references authored on the
 * installer component. InstallBindings drives the work: it binds the settings and shared parents,
 * passes the container through the Bind helpers one after another, and ends by declaring the map's
 * signals. Optional references act as switches, so a map that leaves a prefab or parent unset gets
 * a container without the bindings that need it. Several helpers test the same reference, which
 * makes a manager and its factory or pool appear together or not at all. The installer's own
 * fields are read and not changed here.
 */
#include "map/scene/MapInstaller.h"

#include "account/api/ftue/IFTUESceneTutorial.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/api/space/MapInjectID.h"
#include "map/camera/MapCameraInputHandler.h"
#include "map/debug/DebugMapSpawns.h"
#include "map/objects/MapEntityManager.h"
#include "map/pings/MapPingManager.h"
#include "map/regions/beacons/BeaconMapObjectManager.h"
#include "map/regions/cartridges/MapRegionCartridgesManager.h"
#include "map/regions/cells/VoronoiTile.h"
#include "map/regions/cells/VoronoiTileManager.h"
#include "map/regions/characters/MapCharacter.h"
#include "map/regions/characters/MapRegionCharacterManager.h"
#include "map/regions/characters/MapRegionDecoratorObjectManager.h"
#include "map/regions/details/MapRegionDetailsManager.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"
#include "map/regions/geodes/RelicVisualsFactory.h"
#include "map/regions/info/MapRegionFortificationManager.h"
#include "map/regions/info/MapRegionRewardsManager.h"
#include "map/regions/info/MapRegionSocialActivityManager.h"
#include "map/regions/localstories/LocalStoryNPCManager.h"
#include "map/regions/patrols/MapEnemyPatrolsManager.h"
#include "map/regions/poi/MapRegionPOI.h"
#include "map/regions/poi/MapRegionPOIManager.h"
#include "map/regions/poi/MapRegionPOIPool.h"
#include "map/regions/poi/POIEffectFactory.h"
#include "map/regions/raids/MapRegionRaidManager.h"
#include "map/regions/raids/MapRegionRaidPOI.h"
#include "map/regions/service/MapRegionService.h"
#include "map/regions/state/RegionStateManager.h"
#include "map/regions/threat/MapRegionThreatCombatVictoryFeedbackManager.h"
#include "map/regions/threat/MapRegionThreatManager.h"
#include "map/regions/titans/MapVivurManager.h"
#include "map/scene/MapParentObjects.h"
#include "map/settings/MapSettings.h"
#include "map/space/MapManager.h"
#include "map/speed/PlayerSpeedLimitManager.h"
#include "map/tiles/pipeline/IMapViewManager.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/models/CharacterFactory.h"
#include "signals/MapSignals.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

using Veltrix::Platform::Maps::IMapViewManager;
using Self = MapInstaller;

void MapInstaller::Describe(TypeBuilder<MapInstaller>& type)
{
    // The settings and the tile parent are the two fields not marked Optional. InstallBindings
    // uses both without a test and calls DefaultLocation() on the settings, so a map has to author
    // them.
    type.Field<&Self::m_mapSettings>()
        .Field<&Self::m_mapRegionDetailsManager>(Optional)
        .Field<&Self::m_mapTileParentTransform>()
        .Field<&Self::m_voronoiRendererPrefab>(Optional)
        .Field<&Self::m_voronoiMeshParentTransform>(Optional)
        .Field<&Self::m_voronoiMeshPoolInitialSize>(Optional)
        .Field<&Self::m_poiPrefab>(Optional)
        .Field<&Self::m_strongholdPOIPrefab>(Optional)
        .Field<&Self::m_poiParentTransform>(Optional)
        .Field<&Self::m_poiPoolInitialSize>(Optional)
        .Field<&Self::m_raidPOIPoolInitialSize>(Optional)
        .Field<&Self::m_poiEffectAssetArchive>(Optional)
        .Field<&Self::m_characterParentTransform>(Optional)
        .Field<&Self::m_mapCharacterPrefab>(Optional)
        .Field<&Self::m_localStoryNPCParentTransform>(Optional)
        .Field<&Self::m_geodeParentTransform>(Optional)
        .Field<&Self::m_mapPatrolsManager>(Optional)
        .Field<&Self::m_mapVivurManager>(Optional)
        .Field<&Self::m_vivurLocations>(Optional)
        .Field<&Self::m_patrollablesTransform>(Optional)
        .Field<&Self::m_mapParentObjects>(Optional)
        .Field<&Self::m_mapGeodePrefab>(Optional)
        .Field<&Self::m_beaconParentTransform>(Optional)
        .Field<&Self::m_regionDecoratorPrefab>(Optional)
        .Field<&Self::m_regionDecoratorParentTransform>(Optional);
}

// Eager objects are made in the order bound, so the rows keep this order.
void MapInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_mapSettings).WithInterfaces();
    // Unset, as on the tutorial's staged street, it would be a contract that cannot resolve.
    if (m_mapCharacterPrefab)
        container.BindInstance(m_mapCharacterPrefab);
    // The binding is narrowed to the tutorial's interface, so other classes that ask for the
    // parent objects do not get them from here.
    if (m_mapParentObjects)
        container.BindInstance(m_mapParentObjects).OnlyFor<IFTUEMapTutorial>();
    // Several Transforms go into this container, and the type alone would not tell them apart, so
    // this one carries an id. MapTileInstaller resolves the parent of its tile pool by this same
    // id, which ties the two installers together.
    container.BindInstance(m_mapTileParentTransform).WithId(std::string(MapInjectIds::MapTileParent));
    if (m_localStoryNPCParentTransform)
        container.BindInstance(m_localStoryNPCParentTransform).WithId(std::string(MapInjectIds::LocalStoryNPCParent));
    // Where the map has a details manager, it is the first eager binding of this installer and so
    // comes ahead of MapManager and the region managers in the start order.
    BindRegionDetails(container);
    // The view id is given as a function, so IMapViewManager is looked up when the id is resolved
    // and not while bindings are still being added. The id is needed because the pool sizes bound
    // further down are plain int32_t values too.
    container.Bind<int32_t>()
        .From([](Container& owner) { return owner.Resolve<IMapViewManager>()->MainViewId(); })
        .WithId(std::string(MapInjectIds::MapViewID));
    // DefaultLocation() is called during the install, and its result is offered to MapManager
    // alone. A class other than MapManager that needs the location has to take it from the
    // settings.
    container.BindValue(m_mapSettings->DefaultLocation()).OnlyFor<MapManager>();
    container.Bind<MapManager>().WithInterfaces().Eager();
    container.Bind<MapEntityManager>().WithInterfaces().Eager();
    // The mesh provider is not marked Eager, unlike the managers around it, so its place among
    // these rows does not give it a place in the start order.
    container.Bind<VoronoiMeshProvider>().WithInterfaces();
    // The order of these two calls is also the start order: the region managers are made before
    // the managers of the characters, geodes and beacons that stand on the regions.
    BindRegionManagers(container);
    BindObjectManagers(container);
    // This manager and the two after it are bound through their interfaces only, so a consumer has
    // to ask for an interface and not for the concrete class.
    container.Bind<MapRegionCartridgesManager>().InterfacesOnly().Eager();
    container.Bind<MapRegionSocialActivityManager>().InterfacesOnly().Eager();
    container.Bind<MapCameraStateController>().InterfacesOnly().Eager();
    // Each debug manager spawns through the map's own manager of its kind.
    if (m_mapCharacterPrefab)
        container.Bind<DebugMapCharacterManager>().WithInterfaces().AsOwnClass();
    // The test is the one that guards MapRegionGeodesManager in BindObjectManagers. Changing one
    // without the other would leave the debug manager with no manager to spawn through.
    if (m_mapGeodePrefab)
        container.Bind<DebugMapTinkrelManager>().WithInterfaces().AsOwnClass();
    BindThreatAndPings(container);
    BindPools(container);
    BindGeodeFactories(container);
    BindCharacterFactories(container);
    BindWalkers(container);
    BindBeaconFactory(container);
    container.Bind<PlayerSpeedLimitManager>().WithInterfaces().Eager();
    // The decorators come last, so where their prefab is set, their manager is the last eager
    // object that this installer adds, right after the speed limit manager.
    BindDecorators(container);

    // The container that a signal is declared on decides who hears it, as the note on the vivur
    // fight below shows. These lists are for signals that belong to the map's container; one that
    // is fired from the root has to be declared there.
    DeclareSignals<
        WorldOffsetDidUpdateSignal, FortificationDidChangeSignal, MapRegionWillUpdateSignal, MapRegionDidUpdateSignal,
        MapRegionDidRevealSignal, MapRegionDidClaimSignal, MapRegionStateDidChangeSignal, DidCollectRegionRewardsSignal,
        MapRegionRewardsAvailabilityDidChangeSignal, MapRegionCartridgeAvailabilityDidChangeSignal,
        MapRegionSocialActivityDidChangeSignal, MapPOIInteractabilityDidChangeSignal,
        MapRegionBlockedStatusDidChangeSignal, MapCameraStateDidChangeSignal, MapRegionThreatDidUpdateSignal,
        CurrentRegionThreatDidUpdateSignal, CurrentRegionPlayerThreatDidUpdateSignal, MapRegionDetailsDidUpdateSignal,
        MapViewDidUpdateSignal, DidSelectPOISignal, DidSelectRegionSignal, DidSelectGeodeSignal,
        DidSelectMapCharacterSignal, DidSelectBuddyBotSignal, MapViewStateDidChangeSignal, PatrolStateDidChangeSignal,
        VivurDidSpawnSignal, VivurWillDespawnSignal, VivurStateDidChangeSignal, VivurInteractabilityDidChangeSignal,
        VivurDidSelectSignal, PatrolDidSelectSignal, LocalStoryNpcDidSelectSignal, RaidDidAddSignal,
        RaidDidRemoveSignal, RaidDidUpdateSignal, PlayerAvatarDidEnterRegionSignal, PlayerAvatarWillEnterRegionSignal,
        PlayerAvatarDidExitRegionSignal, PlayerSpeedLimitStatusDidChangeSignal>(container);
    DeclareSignals<TinkrelDidCollectSignal, TinkrelCollectionIntroSequenceDidFinishSignal,
                   TinkrelCollectionDidFinishSignal, TinkrelCollectionAnimationDidFinishSignal>(container);
    DeclareSignals<OpenMapLootBoxDidFinishSignal, RemoteRegionViewDidToggleSignal>(container);
    // The vivur fight's results are declared where they are fired, on the root: declared here, the map missed them.
}

void MapInstaller::BindRegionDetails(Container& container)
{
    // A map authored without one, as the tutorial's staged street, asks the server for no region's details.
    if (!m_mapRegionDetailsManager)
        return;
    // The manager is an authored scene component, so the container is handed the existing instance
    // and does not construct one.
    container.BindInstance(m_mapRegionDetailsManager).WithInterfaces().Queued().Eager();
}

void MapInstaller::BindRegionManagers(Container& container)
{
    // The tile manager leads the region managers in the start order, followed by the ping meshes
    // and the region states. Moving a row in this method changes that order.
    container.Bind<VoronoiTileManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<PingMeshProvider>().WithInterfaces().Eager();
    container.Bind<RegionStateManager>().WithInterfaces().Eager();
    // BindPools tests the same prefab, so the manager is bound exactly when the pool of its points
    // is.
    if (m_poiPrefab)
        container.Bind<MapRegionPOIManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<MapRegionFortificationManager>().WithInterfaces().Eager();
    container.Bind<MapRegionRewardsManager>().WithInterfaces().Eager();
    // The raid manager does not depend on m_strongholdPOIPrefab. A map without that prefab still
    // has this manager, but BindPointsOfInterestPools gives it no pool of raid points.
    container.Bind<MapRegionRaidManager>().WithInterfaces().Eager();
}

// Each kind of object has its own switch, and the switches are independent. With the geode prefab
// set but neither the character prefab nor the beacon parent, for example, this method binds
// MapRegionGeodesManager alone.
void MapInstaller::BindObjectManagers(Container& container)
{
    if (m_mapCharacterPrefab)
        container.Bind<MapRegionCharacterManager>(RegionTarget::AllRegionsByRange)
            .WithInterfaces()
            .AsOwnClass()
            .Eager();
    if (m_mapGeodePrefab)
        container.Bind<MapRegionGeodesManager>().WithInterfaces().AsOwnClass().Eager();
    // Beacons have no prefab among this installer's fields, so their parent transform serves as
    // the switch. BindBeaconFactory tests the same transform.
    if (m_beaconParentTransform)
        container.Bind<BeaconMapObjectManager>().WithInterfaces().AsOwnClass().Eager();
}

void MapInstaller::BindThreatAndPings(Container& container)
{
    // The threat is read from the regions' details.
    if (m_mapRegionDetailsManager) {
        // The victory feedback follows the threat manager in the start order, and both go when the
        // map has no details manager.
        container.Bind<MapRegionThreatManager>().WithInterfaces().Eager();
        container.Bind<MapRegionThreatCombatVictoryFeedbackManager>().WithInterfaces().Eager();
    }
    // Pings and the region service are outside the test above, so they are also present on a map
    // without region details.
    container.Bind<MapPingManager>().WithInterfaces().Eager();
    container.Bind<MapPingableManager>().WithInterfaces().Eager();
    container.Bind<VXMapRegionService>().WithInterfaces().Eager();
}

void MapInstaller::BindPools(Container& container)
{
    // The cell pool is bound for every map because VoronoiTileManager is too. The pools of points
    // of interest depend on their prefab and come after the test.
    BindCellPool(container);
    if (!m_poiPrefab)
        return;
    BindPointsOfInterestPools(container);
}

void MapInstaller::BindCellPool(Container& container)
{
    // This id is a literal string and not one of the MapInjectIds constants, so a consumer has to
    // spell it exactly the same way.
    if (m_voronoiMeshParentTransform)
        container.BindInstance(m_voronoiMeshParentTransform).WithId("VoronoiMeshParent");
    if (m_voronoiRendererPrefab)
        container.BindInstance(m_voronoiRendererPrefab).OnlyFor<VoronoiTilePool>();
    // Three pools take their initial size under the same type and the same id. OnlyFor is what
    // keeps the sizes apart: by default 30 for the cells, 30 for the signal posts and 0 for the
    // raid points. Without it the three bindings would compete for one request.
    container.BindValue(m_voronoiMeshPoolInitialSize)
        .WithId(std::string(MapInjectIds::PoolInitialSize))
        .OnlyFor<VoronoiTilePool>();
    container.Bind<VoronoiTilePool>().WithInterfaces();
}

// Binds one pool template twice, for ordinary points and for raid points. Each pool gets its own
// prefab and initial size, while m_poiParentTransform is bound once for each, so both kinds of
// points stand under the same parent.
void MapInstaller::BindPointsOfInterestPools(Container& container)
{
    container.BindInstance(m_poiPrefab).OnlyFor<MapRegionPOIPool<MapRegionPOI>>();
    if (m_poiParentTransform)
        container.BindInstance(m_poiParentTransform).OnlyFor<MapRegionPOIPool<MapRegionPOI>>();
    container.BindValue(m_poiPoolInitialSize)
        .WithId(std::string(MapInjectIds::PoolInitialSize))
        .OnlyFor<MapRegionPOIPool<MapRegionPOI>>();
    container.Bind<MapRegionPOIPool<MapRegionPOI>>().WithInterfaces();
    // Bound by the map and not with the game's archives: its effects are templates of the map's own bundle.
    if (m_poiEffectAssetArchive) {
        // The effect factory is bound only along with its archive, so a map without the archive
        // offers no POIEffectFactory from this installer.
        container.BindInstance(m_poiEffectAssetArchive).WithInterfaces();
        container.Bind<POIEffectFactoryImpl>().As<POIEffectFactory>();
    }
    // Everything after this return belongs to raids. A binding that ordinary points need has to
    // stand above it, or maps without a raid prefab would lose it.
    if (!m_strongholdPOIPrefab)
        return;
    container.BindInstance(m_strongholdPOIPrefab).OnlyFor<MapRegionPOIPool<MapRegionRaidPOI>>();
    if (m_poiParentTransform)
        container.BindInstance(m_poiParentTransform).OnlyFor<MapRegionPOIPool<MapRegionRaidPOI>>();
    container.BindValue(m_raidPOIPoolInitialSize)
        .WithId(std::string(MapInjectIds::PoolInitialSize))
        .OnlyFor<MapRegionPOIPool<MapRegionRaidPOI>>();
    container.Bind<MapRegionPOIPool<MapRegionRaidPOI>>().WithInterfaces();
}

// One prefab switches the whole group: the visuals and relic factories are left out with the geode
// factory, just as MapRegionGeodesManager is in BindObjectManagers.
void MapInstaller::BindGeodeFactories(Container& container)
{
    if (!m_mapGeodePrefab)
        return;
    container.BindInstance(m_mapGeodePrefab).OnlyFor<MapRegionGeodeFactoryImpl>();
    container.BindInstance(m_geodeParentTransform).OnlyFor<MapRegionGeodeFactoryImpl>();
    container.Bind<MapRegionGeodeFactoryImpl>().As<MapRegionGeodeFactory>();
    container.Bind<GeodeVisualsFactoryImpl>().As<GeodeVisualsFactory>();
    container.Bind<RelicVisualsFactoryImpl>().As<RelicVisualsFactory>();
}

void MapInstaller::BindCharacterFactories(Container& container)
{
    // A map authored without enemies, as a test's, makes no robots of its own.
    if (!m_mapCharacterPrefab)
        return;
    // An unset parent drops this one binding and no more. The factory below is bound as long as
    // the character prefab is set.
    if (m_characterParentTransform)
        container.BindInstance(m_characterParentTransform).OnlyFor<MapCharacterFactoryImpl>();
    container.Bind<MapCharacterFactoryImpl>().As<MapCharacterFactory>();
    // The map's robots come from the map's models, not from those of the screens that the map's container presents.
    container.Bind<CharacterFactoryImpl<MapCharacterPrefabArchive>>()
        .As<CharacterFactory>()
        .OnlyFor<MapCharacter, LocalStoryNPC>();
}

// Binds the patrols and the vivurs. Two managers are made from templates: each function captures
// its own reference to the prefab, not the installer, and instantiates it through the container
// that resolves it. The copies are therefore made after the install, in the eager order of vivur
// manager, patrols manager and then, where locations are set, MapRegionVivurManager.
void MapInstaller::BindWalkers(Container& container)
{
    // Bound here again over the root's factory, so that the map's patrols walk under the map's own parent.
    if (m_patrollablesTransform)
        container.BindInstance(m_patrollablesTransform).OnlyFor<MapPatrolCharacterObjectFactoryImpl>();
    // Bound whether or not a parent is set, so the map's container answers with its own factory in
    // both cases.
    container.Bind<MapPatrolCharacterObjectFactoryImpl>().As<MapPatrolCharacterObjectFactory>();
    // The map's reactions to a tapped vivur look it up here.
    if (m_mapVivurManager)
        container.Bind<MapVivurManager>()
            .As<MapVivurManager, IMapVivurManager>()
            .From([prefab = m_mapVivurManager](Container& owner) { return owner.Instantiate(prefab); })
            .Eager();
    // This data factory and the patrols' one below are bound without a test, so they are there
    // even when the matching manager template is not.
    container.Bind<MapVivurCharacterDataFactoryImpl>().As<MapVivurCharacterDataFactory>();
    // Unbound, a tapped patrol was found nowhere and opened no fight.
    if (m_mapPatrolsManager)
        container.Bind<MapEnemyPatrolsManager>()
            .AsOwnClass()
            .From([prefab = m_mapPatrolsManager](Container& owner) { return owner.Instantiate(prefab); })
            .Eager();
    container.Bind<MapEnemyPatrolDataFactoryImpl>().As<MapEnemyPatrolDataFactory>();
    // This switch is separate from the one for MapVivurManager. A map with the template but no
    // locations binds MapVivurManager and leaves MapRegionVivurManager out.
    if (m_vivurLocations) {
        container.BindInstance(m_vivurLocations);
        container.Bind<MapRegionVivurManager>().WithInterfaces().AsOwnClass().Eager();
    }
    // The boss preview comes from the raid's own models.
    if (m_poiPrefab && m_strongholdPOIPrefab)
        container.Bind<CharacterFactoryImpl<RaidPOICharacterPrefabArchive>>()
            .As<CharacterFactory>()
            .OnlyFor<MapRegionRaidPOI>();
}

void MapInstaller::BindBeaconFactory(Container& container)
{
    // The same test guards BeaconMapObjectManager in BindObjectManagers, so the manager and the
    // factory of its objects are bound together.
    if (!m_beaconParentTransform)
        return;
    container.BindInstance(m_beaconParentTransform).OnlyFor<BeaconMapObjectFactoryImpl>();
    container.Bind<BeaconMapObjectFactoryImpl>().As<BeaconMapObjectFactory>();
}

// The prefab switches the whole set, while the parent is optional on its own: without it the
// factory and the manager are still bound. Of this set only the manager is eager.
void MapInstaller::BindDecorators(Container& container)
{
    if (!m_regionDecoratorPrefab)
        return;
    container.BindInstance(m_regionDecoratorPrefab).OnlyFor<MapRegionDecoratorObjectFactoryImpl>();
    if (m_regionDecoratorParentTransform)
        container.BindInstance(m_regionDecoratorParentTransform).OnlyFor<MapRegionDecoratorObjectFactoryImpl>();
    container.Bind<MapRegionDecoratorObjectFactoryImpl>().As<MapRegionDecoratorObjectFactory>();
    container.Bind<MapRegionDecoratorObjectManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<MapRegionDecoratorVisualsFactoryImpl>().As<MapRegionDecoratorVisualsFactory>();
}

} // namespace Tavro
