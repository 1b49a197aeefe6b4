#include "map/regions/remote/RemoteRegionInstaller.h"

#include "di/Container.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/space/MapInjectID.h"
#include "map/camera/MapCameraController.h"
#include "map/camera/MapCameraInputHandler.h"
#include "map/interaction/MapInteractionManager.h"
#include "map/pings/MapPingables.h"
#include "map/regions/cells/VoronoiTile.h"
#include "map/regions/cells/VoronoiTileManager.h"
#include "map/regions/characters/MapCharacter.h"
#include "map/regions/characters/MapRegionCharacterManager.h"
#include "map/regions/poi/MapRegionPOI.h"
#include "map/regions/poi/MapRegionPOIManager.h"
#include "map/regions/poi/MapRegionPOIPool.h"
#include "map/regions/raids/MapRegionRaidPOI.h"
#include "map/regions/remote/RemoteMapView.h"
#include "map/regions/remote/RemoteRegionAvatarInfo.h"
#include "map/regions/remote/RemoteRegionEntityManager.h"
#include "map/regions/state/MapRegionDidRevealSignal.h"
#include "map/regions/state/RegionStateManager.h"
#include "map/regions/state/RegionStateSignals.h"
#include "map/space/MapManager.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SignalBusInstaller.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

namespace {

// The fold expands to one declaration for each signal type, all with the option that keeps a
// signal from being dispatched to the parent container's bus.
template <class... Signals>
void DeclareLocalSignals(Container& container)
{
    (DeclareSignal<Signals>(container, SignalOptions::PreventParentDispatch), ...);
}

} // namespace

void RemoteRegionInstaller::Describe(TypeBuilder<RemoteRegionInstaller>& type)
{
    using Self = RemoteRegionInstaller;
    // The raid prefab, the camera and the window may be left unset, and InstallBindings tests
    // those three before binding them.
    type.Field<&Self::m_mapTileParentTransform>()
        .Field<&Self::m_voronoiRendererPrefab>()
        .Field<&Self::m_voronoiMeshParentTransform>()
        .Field<&Self::m_poiPrefab>()
        .Field<&Self::m_raidPOIPrefab>(Optional)
        .Field<&Self::m_poiParentTransform>()
        .Field<&Self::m_characterParentTransform>()
        .Field<&Self::m_camera>(Optional)
        .Field<&Self::m_cameraController>()
        .Field<&Self::m_mapCameraInputHandler>()
        .Field<&Self::m_cameraLookatTarget>()
        .Field<&Self::m_uiWindow>(Optional);
}

void RemoteRegionInstaller::InstallBindings(Container& container)
{
    container.Bind<MapInteractionManager>().WithInterfaces().Eager();
    container.Bind<RemoteMapView::Factory>();
    // The view is made through its factory, because it needs an id from the platform and not just
    // its injected members. Its interfaces are bound too, among them IDisposable, whose Dispose
    // removes the view.
    container.Bind<RemoteMapView>()
        .From([](Container& owner) { return owner.Resolve<RemoteMapView::Factory>()->Create(); })
        .WithInterfaces();
    // Resolving this id resolves the view first, which adds it to the platform's map, so a reader
    // gets the id of a view that has been added. A bare int32_t says nothing of its meaning, hence
    // the named id.
    container.Bind<int32_t>()
        .From([](Container& owner) { return owner.Resolve<RemoteMapView>()->MapViewID; })
        .WithId(std::string(MapInjectIds::MapViewID));
    // This is the location that RemoteMapView::Factory takes as the middle of its view.
    container.Bind<LatLng>().From([](Container& owner) { return owner.Resolve<RegionDetails>().CenterPosition(); });
    // Bound by its interface alone, so whoever asks for the player's avatar info in this container
    // gets the region's centre.
    container.Bind<RemoteRegionAvatarInfo>().InterfacesOnly();
    container.Bind<MapAutoPinger>(false).WithInterfaces().Eager();
    container.BindInstance(m_mapTileParentTransform).WithId(std::string(MapInjectIds::MapTileParent));
    container.Bind<MapManager>().WithInterfaces().Eager();
    container.Bind<MapRegionCharacterManager>(RegionTarget::AllRegions).WithInterfaces().AsOwnClass().Eager();
    container.Bind<VoronoiTileManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<RemoteRegionEntityManager>().WithInterfaces().Eager();
    container.Bind<RegionStateManager>().WithInterfaces().Eager();
    container.Bind<MapRegionPOIManager>().WithInterfaces().AsOwnClass().Eager();

    // The cells' meshes are laid out in this map's space, not in the player's.
    container.Bind<VoronoiMeshProvider>();
    // OnlyFor limits the prefab to the tile pool, so no other class receives it by its type alone.
    container.BindInstance(m_voronoiRendererPrefab).OnlyFor<VoronoiTilePool>();
    container.BindInstance(m_voronoiMeshParentTransform).WithId("VoronoiMeshParent");
    container.Bind<VoronoiTilePool>();
    // Both kinds of point take the same parent transform, bound once for each pool, while each
    // pool has its own prefab.
    container.BindInstance(m_poiPrefab).OnlyFor<MapRegionPOIPool<MapRegionPOI>>();
    container.BindInstance(m_poiParentTransform).OnlyFor<MapRegionPOIPool<MapRegionPOI>>();
    container.Bind<MapRegionPOIPool<MapRegionPOI>>();
    // Without a raid prefab the raid pool is not bound at all, so whatever uses it must cope with
    // its absence.
    if (m_raidPOIPrefab) {
        container.BindInstance(m_raidPOIPrefab).OnlyFor<MapRegionPOIPool<MapRegionRaidPOI>>();
        container.BindInstance(m_poiParentTransform).OnlyFor<MapRegionPOIPool<MapRegionRaidPOI>>();
        container.Bind<MapRegionPOIPool<MapRegionRaidPOI>>();
    }

    container.BindInstance(m_characterParentTransform).OnlyFor<MapCharacterFactoryImpl>();
    container.Bind<MapCharacterFactoryImpl>().As<MapCharacterFactory>();
    // An unset camera or window is left unbound and not bound as null.
    if (m_camera)
        container.BindInstance(m_camera);
    if (m_uiWindow)
        container.BindInstance(m_uiWindow);
    container.BindInstance(m_mapCameraInputHandler).WithInterfaces().AsOwnClass();
    // One transform serves under both ids, so the camera's target and its rotation target are the
    // same object here.
    container.BindInstance(m_cameraLookatTarget).WithId(std::string(MapInjectIds::CameraTargetTransform));
    container.BindInstance(m_cameraLookatTarget).WithId(std::string(MapInjectIds::CameraRotationTargetTransform));
    container.BindInstance(m_cameraController).As<MapCameraController, IMapCameraController>();

    // The first two are the signals that RemoteRegionEntityManager fires for its region. Declared
    // locally, they reach this map's managers and do not add the far region to the player's map.
    DeclareLocalSignals<MapRegionWillUpdateSignal, MapRegionDidUpdateSignal, WorldOffsetDidUpdateSignal,
                        MapViewDidUpdateSignal, DidSelectPOISignal, DidSelectGeodeSignal, DidSelectMapCharacterSignal,
                        VivurDidSelectSignal, LocalStoryNpcDidSelectSignal>(container);
    // The far region's states, claims, blocks and selections are its own, and the player's avatar, buddy, patrol and
    // camera are none of its business: without these the player's map heard the far region, and the far region
    // revealed and opened screens for the player's.
    DeclareLocalSignals<MapRegionStateDidChangeSignal, MapRegionDidRevealSignal, MapRegionDidClaimSignal,
                        MapRegionBlockedStatusDidChangeSignal, MapPOIInteractabilityDidChangeSignal,
                        DidSelectRegionSignal, PlayerAvatarWillEnterRegionSignal, PlayerAvatarDidEnterRegionSignal,
                        PlayerAvatarDidExitRegionSignal, DidSelectBuddyBotSignal, PatrolDidSelectSignal,
                        PlayerMapPatrolInfoDidUpdateSignal, MapCameraStateDidChangeSignal, MapViewStateDidChangeSignal,
                        MapCameraTacticalStateDidChangeSignal, DidCloseMapRegionDetailsUISignal>(container);
}

} // namespace Tavro
