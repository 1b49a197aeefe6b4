#pragma once

#include "di/Installer.h"

namespace Engine {
class Camera;
class SceneObject;
class Transform;
} // namespace Engine

namespace Tavro {

class BuddyBot;
class BuddyBotTinkrel;
class DeviceLocationTransform;
class EffectPopupController;
class EffectPopupController_Map;
class LocalStoryNPC;
class MapAvatarController;
class MapCameraController;
class MapCameraInputHandler;
class MapPingRenderer;
class RegionBadges;
class UIWindow;

/// Binds what the map screen adds to the map world: its camera, the avatar and its pings, the buddy robot and the
/// local stories' characters, the flows that answer its taps, the companions' reveal, the effect popups and the far
/// regions.
class MapSceneInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MapSceneInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    void BindCamera(Container& container);
    void BindAvatar(Container& container);
    void BindPingRenderer(Container& container);
    void BindCompanions(Container& container);
    void BindBuddyFactories(Container& container);
    void BindRevealFactories(Container& container);
    void BindEffectPopups(Container& container);
    void BindRemoteRegions(Container& container);

    Ref<Camera> m_camera;
    Ref<MapCameraController> m_cameraController;
    Ref<MapCameraInputHandler> m_mapCameraInputHandler;
    Ref<MapAvatarController> m_mapAvatarControllerPrefab;
    Ref<MapPingRenderer> m_mapPingRendererInstance;
    Ref<UIWindow> m_mapUIWindow;
    Ref<DeviceLocationTransform> m_deviceLocationTransform;
    Ref<BuddyBot> m_buddyBotPrefab;
    /// The character of a region's local story; no story stands on the map without one.
    Ref<LocalStoryNPC> m_localStoryNpcPrefab;
    Ref<BuddyBotTinkrel> m_buddyBotTinkrelPrefab;
    Ref<RegionBadges> m_regionBadges;
    Ref<EffectPopupController> m_effectPopupController;
    Ref<EffectPopupController_Map> m_effectPopupController_Map;
    /// The far regions that a beacon's details show; no such view without the template.
    Ref<Engine::SceneObject> m_remoteRegionPrefab;
    Ref<Engine::Transform> m_remoteRegionParentTransform;
};

} // namespace Tavro
