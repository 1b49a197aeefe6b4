/*
 * Fills the scene's container from objects and prefabs set on the installer. InstallBindings calls
 * one helper per group, and the classes then reach each other through the container instead of
 * through this installer. The avatar is the shared centre: it is created from a prefab, and the
 * camera targets and the ping renderer's transform are read from that one instance. Groups that
 * rest on an optional prefab are left out when it is not set.
 */
#include "flows/map/MapSceneInstaller.h"

#include "characters/buddy/BuddyBot.h"
#include "characters/buddy/BuddyBotManager.h"
#include "characters/buddy/BuddyBotTinkrel.h"
#include "combat/effects/popups/EffectPopupController.h"
#include "combat/effects/popups/EffectPopupController_Map.h"
#include "companions/reveal/TinkrelRevealObjects.h"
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
#include "map/pings/MapPingables.h"
#include "map/regions/geodes/MapGeodeAcquisitionInteractionFlow.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/info/RegionBadges.h"
#include "map/regions/localstories/LocalStoryNPCManager.h"
#include "map/regions/remote/RemoteRegionManager.h"
#include "signals/MapSignals.h"
#include "signals/SignalBusInstaller.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

using Self = MapSceneInstaller;

void MapSceneInstaller::Describe(TypeBuilder<MapSceneInstaller>& type)
{
    // Fields without Optional are bound with no check; each optional one is tested before its
    // binding.
    type.Field<&Self::m_camera>()
        .Field<&Self::m_cameraController>()
        .Field<&Self::m_mapCameraInputHandler>()
        .Field<&Self::m_mapAvatarControllerPrefab>()
        .Field<&Self::m_mapPingRendererInstance>()
        .Field<&Self::m_mapUIWindow>()
        .Field<&Self::m_deviceLocationTransform>()
        .Field<&Self::m_buddyBotPrefab>()
        .Field<&Self::m_localStoryNpcPrefab>(Optional)
        .Field<&Self::m_buddyBotTinkrelPrefab>(Optional)
        .Field<&Self::m_regionBadges>(Optional)
        .Field<&Self::m_effectPopupController>(Optional)
        .Field<&Self::m_effectPopupController_Map>(Optional)
        .Field<&Self::m_remoteRegionPrefab>(Optional)
        .Field<&Self::m_remoteRegionParentTransform>(Optional);
}

// Eager objects are made in the order bound, so the rows keep this order.
void MapSceneInstaller::InstallBindings(Container& container)
{
    // BindCamera refers to the avatar before BindAvatar has bound it, which works because its
    // getters take the avatar as a parameter and need it only when a transform is requested. With
    // every optional field set, the eager rows run: avatar, buddy manager, local story manager,
    // interaction manager, badges, position tracker, remote region manager.
    BindCamera(container);
    BindAvatar(container);
    BindPingRenderer(container);
    BindCompanions(container);
    container.BindInstance(m_mapCameraInputHandler).WithInterfaces().AsOwnClass();
    container.Bind<MapInteractionManager>().WithInterfaces().Eager();
    container.Bind<MapGeodeAcquisitionInteractionFlow>();
    // Without badges in the scene nothing is bound, so a class that wants them has to cope with
    // their absence.
    if (m_regionBadges)
        container.BindInstance(m_regionBadges).WithInterfaces().Eager().Queued();
    container.Bind<PlayerAvatarPositionTracker>().WithInterfaces().Eager();
    DeclareSignals<DidShowMapRegionDetailsUISignal, DidCloseMapRegionDetailsUISignal,
                   MapCameraTacticalStateDidChangeSignal, MapCameraStateDidChangeSignal, DidBuddyBotThreatenSignal,
                   TinkrelWillMingleSignal, TinkrelWillAssembleSignal>(container);
    BindBuddyFactories(container);
    BindRevealFactories(container);
    BindEffectPopups(container);
    BindRemoteRegions(container);
}

void MapSceneInstaller::BindCamera(Container& container)
{
    container.BindInstance(m_camera);
    // This binding and the next share the type Transform and are told apart by ID alone: the
    // avatar's own transform is the camera's target, its head the rotation target.
    container.Bind<Transform>()
        .FromGetter<MapAvatarController>([](MapAvatarController& avatar) { return Ref(&avatar.GetTransform()); })
        .WithId(std::string(MapInjectIds::CameraTargetTransform));
    container.Bind<Transform>()
        .FromGetter<MapAvatarController>(&MapAvatarController::AvatarHeadTransform)
        .WithId(std::string(MapInjectIds::CameraRotationTargetTransform));
    // Requests for the class and for the interface both lead to this one scene object.
    container.BindInstance(m_cameraController).As<MapCameraController, IMapCameraController>();
    // The map's screens open in the map's own window, so they close with the map when another scene replaces it.
    container.BindInstance(m_mapUIWindow);
    // BindCompanions binds the manager of these characters under the same condition; keep the two
    // checks alike, so that the manager is not created without its prefab.
    if (m_localStoryNpcPrefab)
        container.BindInstance(m_localStoryNpcPrefab);
}

void MapSceneInstaller::BindAvatar(Container& container)
{
    container.BindInstance(m_deviceLocationTransform);
    // The container makes the copy, and makes it eagerly, so the avatar exists even if no other
    // class asks for it.
    container.BindCopyOf(m_mapAvatarControllerPrefab).AsOwnClass().Eager();
}

void MapSceneInstaller::BindPingRenderer(Container& container)
{
    container.BindInstance(m_mapPingRendererInstance).WithInterfaces().AsOwnClass().Queued();
    // Limited to the ping renderer, because an unrestricted Transform binding would offer the
    // avatar's transform to any class that asks for a plain Transform.
    container.Bind<Transform>()
        .FromGetter<MapAvatarController>([](MapAvatarController& avatar) { return Ref(&avatar.GetTransform()); })
        .OnlyFor<MapPingRenderer>();
}

void MapSceneInstaller::BindCompanions(Container& container)
{
    container.Bind<BuddyBotManager>().WithInterfaces().AsOwnClass().Eager();
    if (m_localStoryNpcPrefab)
        container.Bind<LocalStoryNPCManager>().WithInterfaces().AsOwnClass().Eager();
}

void MapSceneInstaller::BindBuddyFactories(Container& container)
{
    // Only the factory can receive the prefab; other classes ask for BuddyBot::Factory and so
    // cannot mistake the template for a live robot.
    container.BindInstance(m_buddyBotPrefab).OnlyFor<BuddyBot::FactoryImpl>();
    container.Bind<BuddyBot::FactoryImpl>().As<BuddyBot::Factory>();
    // Without the prefab the factory is left unbound too, so this installer offers no
    // BuddyBotTinkrel::Factory that would have nothing to copy.
    if (!m_buddyBotTinkrelPrefab)
        return;
    container.BindInstance(m_buddyBotTinkrelPrefab).OnlyFor<BuddyBotTinkrel::FactoryImpl>();
    container.Bind<BuddyBotTinkrel::FactoryImpl>().As<BuddyBotTinkrel::Factory>();
}

void MapSceneInstaller::BindRevealFactories(Container& container)
{
    // Unlike the Tinkrel buddy's factory, these two are bound unconditionally, as they take no
    // prefab from this installer.
    container.Bind<TinkrelRevealCartridge::FactoryImpl>().As<TinkrelRevealCartridge::Factory>();
    container.Bind<TinkrelRevealModel::FactoryImpl>().As<TinkrelRevealModel::Factory>();
}

void MapSceneInstaller::BindEffectPopups(Container& container)
{
    // The two controllers are tested separately, so a scene may have either one without the other.
    if (m_effectPopupController)
        container.BindInstance(m_effectPopupController);
    // The map's screens show their heals through the controller's companion beside it.
    if (m_effectPopupController_Map)
        container.BindInstance(m_effectPopupController_Map).As<EffectPopupController_Map, IEffectPopupController_Map>();
}

void MapSceneInstaller::BindRemoteRegions(Container& container)
{
    // The prefab decides for the whole group: without it there is no manager and no factory, even
    // if a parent transform is set.
    if (!m_remoteRegionPrefab)
        return;
    container.Bind<RemoteRegionManager>().WithInterfaces().AsOwnClass().Eager();
    // SceneObject and Transform are very general types, so both bindings are restricted to the
    // factory to keep them out of unrelated requests.
    container.BindInstance(m_remoteRegionPrefab).OnlyFor<RemoteRegionFactory>();
    // The parent stays optional even when the prefab is set; the factory is bound either way.
    if (m_remoteRegionParentTransform)
        container.BindInstance(m_remoteRegionParentTransform).OnlyFor<RemoteRegionFactory>();
    container.Bind<RemoteRegionFactory>();
}

} // namespace Tavro
