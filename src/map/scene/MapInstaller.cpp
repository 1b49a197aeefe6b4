#include "map/scene/MapInstaller.h"

#include "account/api/ftue/IFTUESceneTutorial.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "map/api/space/MapInjectID.h"
#include "map/objects/MapEntityManager.h"
#include "map/regions/cells/VoronoiTile.h"
#include "map/regions/cells/VoronoiTileManager.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"
#include "map/regions/geodes/RelicVisualsFactory.h"
#include "map/regions/raids/MapRegionRaidManager.h"
#include "map/regions/service/MapRegionService.h"
#include "map/scene/MapParentObjects.h"
#include "map/settings/MapSettings.h"
#include "map/space/MapManager.h"
#include "map/speed/PlayerSpeedLimitManager.h"
#include "map/tiles/pipeline/IMapViewManager.h"
#include "signals/MapSignals.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

using Veltrix::Platform::Maps::IMapViewManager;

void MapInstaller::Describe(TypeBuilder<MapInstaller>& type)
{
    type.Field<&MapInstaller::m_mapSettings>()
        .Field<&MapInstaller::m_mapTileParentTransform>()
        .Field<&MapInstaller::m_localStoryNPCParentTransform>(Optional)
        .Field<&MapInstaller::m_voronoiMeshParentTransform>(Optional)
        .Field<&MapInstaller::m_voronoiRendererPrefab>(Optional)
        .Field<&MapInstaller::m_voronoiMeshPoolInitialSize>(Optional)
        .Field<&MapInstaller::m_geodeParentTransform>(Optional)
        .Field<&MapInstaller::m_mapGeodePrefab>(Optional)
        .Field<&MapInstaller::m_mapParentObjects>(Optional);
}

void MapInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_mapSettings).WithInterfaces();
    if (m_mapParentObjects)
        container.BindInstance(m_mapParentObjects).OnlyFor<IFTUEMapTutorial>();
    container.BindInstance(m_mapTileParentTransform).WithId(std::string(MapInjectIds::MapTileParent));
    if (m_localStoryNPCParentTransform)
        container.BindInstance(m_localStoryNPCParentTransform).WithId(std::string(MapInjectIds::LocalStoryNPCParent));
    container.Bind<int32_t>()
        .From([](Container& owner) { return owner.Resolve<IMapViewManager>()->MainViewId(); })
        .WithId(std::string(MapInjectIds::MapViewID));
    container.BindValue(m_mapSettings->DefaultLocation()).OnlyFor<MapManager>();
    container.Bind<MapManager>().WithInterfaces().Eager();
    container.Bind<MapEntityManager>().WithInterfaces().Eager();
    container.Bind<VoronoiMeshProvider>();
    container.Bind<VoronoiTileManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<MapRegionRaidManager>().WithInterfaces().Eager();
    // A map authored without geodes, as a test's, spawns none.
    if (m_mapGeodePrefab)
        container.Bind<MapRegionGeodesManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<VXMapRegionService>().WithInterfaces().Eager();
    BindCellPool(container);
    if (m_mapGeodePrefab) {
        container.BindInstance(m_mapGeodePrefab).OnlyFor<MapRegionGeodeFactoryImpl>();
        container.BindInstance(m_geodeParentTransform).OnlyFor<MapRegionGeodeFactoryImpl>();
        container.Bind<MapRegionGeodeFactoryImpl>().As<MapRegionGeodeFactory>();
        container.Bind<GeodeVisualsFactoryImpl>().As<GeodeVisualsFactory>();
        container.Bind<RelicVisualsFactoryImpl>().As<RelicVisualsFactory>();
    }
    container.Bind<PlayerSpeedLimitManager>().WithInterfaces().Eager();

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
}

void MapInstaller::BindCellPool(Container& container)
{
    if (m_voronoiMeshParentTransform)
        container.BindInstance(m_voronoiMeshParentTransform).WithId("VoronoiMeshParent");
    if (m_voronoiRendererPrefab)
        container.BindInstance(m_voronoiRendererPrefab).OnlyFor<VoronoiTilePool>();
    container.BindValue(m_voronoiMeshPoolInitialSize)
        .WithId(std::string(MapInjectIds::PoolInitialSize))
        .OnlyFor<VoronoiTilePool>();
    container.Bind<VoronoiTilePool>().WithInterfaces();
}

} // namespace Tavro
