#pragma once

#include "di/Installer.h"

namespace Engine {
class Camera;
}

namespace Tavro {

class DeviceLocationTransform;
class KitMapManager;
class MapAvatarController;
class MapCameraController;
class MapCameraInputHandler;
class MapPingRenderer;
class MapRegionGeode;
class MapSettings;
class RelicPrefabAssetArchive;

/// Binds what lives with the map scene: its space, its camera, the avatar, its pings, its geodes and the flows that
/// answer its taps.
class MapSceneInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MapSceneInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    void BindCamera(Container& container);
    void BindAvatar(Container& container);
    void BindPings(Container& container);

    Ref<KitMapManager> m_mapManager;
    Ref<MapSettings> m_mapSettings;
    Ref<MapRegionGeode> m_mapGeodePrefab;
    Ref<RelicPrefabAssetArchive> m_relicPrefabAssetArchive;
    Ref<Camera> m_camera;
    Ref<MapCameraController> m_cameraController;
    Ref<MapCameraInputHandler> m_mapCameraInputHandler;
    Ref<MapAvatarController> m_mapAvatarControllerPrefab;
    Ref<MapPingRenderer> m_mapPingRendererInstance;
    Ref<DeviceLocationTransform> m_deviceLocationTransform;
};

} // namespace Tavro
