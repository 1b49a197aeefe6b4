#pragma once

#include "di/Installer.h"

namespace Engine {
class Camera;
class SceneObject;
class Transform;
} // namespace Engine

namespace Tavro {

class DeviceLocationTransform;
class UIWindow;
class MapAvatarController;
class MapCameraController;
class MapCameraInputHandler;
class MapPingRenderer;
class RegionBadges;

/// Binds what the map screen adds to the map world: its camera, the avatar, its pings, the flows that answer its
/// taps and the screen's signals.
class MapSceneInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MapSceneInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    void BindCamera(Container& container);
    void BindAvatar(Container& container);
    void BindPings(Container& container);
    void BindRemoteRegions(Container& container);

    Ref<Camera> m_camera;
    Ref<MapCameraController> m_cameraController;
    Ref<MapCameraInputHandler> m_mapCameraInputHandler;
    Ref<UIWindow> m_mapUIWindow;
    Ref<MapAvatarController> m_mapAvatarControllerPrefab;
    Ref<MapPingRenderer> m_mapPingRendererInstance;
    Ref<DeviceLocationTransform> m_deviceLocationTransform;
    /// The far regions that a beacon's details show; no such view without the template.
    Ref<Engine::SceneObject> m_remoteRegionPrefab;
    Ref<Engine::Transform> m_remoteRegionParentTransform;
    Ref<RegionBadges> m_regionBadges;
};

} // namespace Tavro
