/*
 * Adds to a container what the map screen needs on top of the map world. InstallBindings binds the
 * camera, the avatar and the pings through helpers, then the input handler, the interaction flows
 * and the signals, and finally the remote regions. The avatar controller is the link between the
 * helpers: it is bound as a copy of a prefab in BindAvatar, and the camera and ping bindings take
 * their Transforms from it through getters.
 */
#include "map/scene/MapSceneInstaller.h"

#include "core/location/DeviceLocationTransform.h"
#include "di/Container.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "map/api/space/MapInjectID.h"
#include "map/avatar/MapAvatarController.h"
#include "map/avatar/PlayerAvatarPositionTracker.h"
#include "map/camera/MapCameraController.h"
#include "map/camera/MapCameraInputHandler.h"
#include "map/interaction/MapInteractionManager.h"
#include "map/pings/MapPingManager.h"
#include "map/pings/MapPingables.h"
#include "map/regions/geodes/MapGeodeAcquisitionInteractionFlow.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/info/RegionBadges.h"
#include "map/regions/remote/RemoteRegionManager.h"
#include "signals/MapSignals.h"
#include "signals/SignalBusInstaller.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void MapSceneInstaller::Describe(TypeBuilder<MapSceneInstaller>& type)
{
    type.Field<&MapSceneInstaller::m_camera>()
        .Field<&MapSceneInstaller::m_cameraController>()
        .Field<&MapSceneInstaller::m_mapCameraInputHandler>()
        .Field<&MapSceneInstaller::m_mapUIWindow>()
        .Field<&MapSceneInstaller::m_mapAvatarControllerPrefab>()
        .Field<&MapSceneInstaller::m_mapPingRendererInstance>()
        .Field<&MapSceneInstaller::m_deviceLocationTransform>()
        .Field<&MapSceneInstaller::m_remoteRegionPrefab>(Optional)
        .Field<&MapSceneInstaller::m_remoteRegionParentTransform>(Optional)
        .Field<&MapSceneInstaller::m_regionBadges>(Optional);
}

void MapSceneInstaller::InstallBindings(Container& container)
{
    BindCamera(container);
    BindAvatar(container);
    BindPings(container);
    container.BindInstance(m_mapCameraInputHandler).WithInterfaces().AsOwnClass();
    container.Bind<MapInteractionManager>().WithInterfaces().Eager();
    container.Bind<MapGeodeAcquisitionInteractionFlow>();
    // The badges are optional, and an unset reference is left out of the container rather than
    // bound as null.
    if (m_regionBadges)
        container.BindInstance(m_regionBadges).WithInterfaces().Eager().Queued();
    container.Bind<PlayerAvatarPositionTracker>().WithInterfaces().Eager();
    DeclareSignals<DidShowMapRegionDetailsUISignal, DidCloseMapRegionDetailsUISignal,
                   MapCameraTacticalStateDidChangeSignal, MapCameraStateDidChangeSignal, DidBuddyBotThreatenSignal,
                   TinkrelWillMingleSignal, TinkrelWillAssembleSignal>(container);
    BindRemoteRegions(container);
}

void MapSceneInstaller::BindCamera(Container& container)
{
    container.BindInstance(m_camera);
    // Both targets are read from the avatar controller by getters, so they can be bound here
    // before BindAvatar has run. The ids separate them: the first is the avatar's own transform,
    // the second is its head.
    container.Bind<Transform>()
        .FromGetter<MapAvatarController>([](MapAvatarController& avatar) { return Ref(&avatar.GetTransform()); })
        .WithId(std::string(MapInjectIds::CameraTargetTransform));
    container.Bind<Transform>()
        .FromGetter<MapAvatarController>(&MapAvatarController::AvatarHeadTransform)
        .WithId(std::string(MapInjectIds::CameraRotationTargetTransform));
    container.BindInstance(m_cameraController).As<MapCameraController, IMapCameraController>();
    // The map's screens open in the map's own window, so they close with the map when another scene replaces it.
    container.BindInstance(m_mapUIWindow);
    container.Bind<MapCameraStateController>().InterfacesOnly().Eager();
}

void MapSceneInstaller::BindAvatar(Container& container)
{
    container.BindInstance(m_deviceLocationTransform);
    // The field holds a prefab, so a copy is bound and not the field itself. The getters in
    // BindCamera and BindPings resolve MapAvatarController and so depend on this row.
    container.BindCopyOf(m_mapAvatarControllerPrefab).AsOwnClass().Eager();
}

void MapSceneInstaller::BindRemoteRegions(Container& container)
{
    // Without the template neither the manager nor its factory is bound. The parent has its own
    // test, so a missing parent does not remove the view.
    if (!m_remoteRegionPrefab)
        return;
    container.Bind<RemoteRegionManager>().WithInterfaces().AsOwnClass().Eager();
    container.BindInstance(m_remoteRegionPrefab).OnlyFor<RemoteRegionFactory>();
    if (m_remoteRegionParentTransform)
        container.BindInstance(m_remoteRegionParentTransform).OnlyFor<RemoteRegionFactory>();
    container.Bind<RemoteRegionFactory>();
}

void MapSceneInstaller::BindPings(Container& container)
{
    container.Bind<PingMeshProvider>().WithInterfaces().Eager();
    container.Bind<MapPingManager>().WithInterfaces().Eager();
    container.Bind<MapPingableManager>().WithInterfaces().Eager();
    // The renderer is already in the scene, so its instance is bound, unlike the avatar, which is
    // copied from a prefab.
    container.BindInstance(m_mapPingRendererInstance).WithInterfaces().AsOwnClass().Queued();
    // This Transform has no id. OnlyFor keeps it from answering other requests for a plain
    // Transform, and it lets the renderer take the avatar's position.
    container.Bind<Transform>()
        .FromGetter<MapAvatarController>([](MapAvatarController& avatar) { return Ref(&avatar.GetTransform()); })
        .OnlyFor<MapPingRenderer>();
}

} // namespace Tavro
