#pragma once

#include "di/Installer.h"
#include "engine/scene/Transform.h"

namespace Engine {
class Camera;
}

namespace Tavro {

class MapCameraController;
class MapCameraInputHandler;
class MapRegionPOI;
class MapRegionRaidPOI;
class UIWindow;
class VoronoiTile;

/// Binds a far region's own little map: its map and view, its stand-in avatar, the cell, points of interest and
/// characters of the region, and a camera rig. Its region and selection signals stay on its own bus, so the
/// player's map never hears of the far region.
class RemoteRegionInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<RemoteRegionInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<Engine::Transform> m_mapTileParentTransform;
    Ref<VoronoiTile> m_voronoiRendererPrefab;
    Ref<Engine::Transform> m_voronoiMeshParentTransform;
    Ref<MapRegionPOI> m_poiPrefab;
    Ref<MapRegionRaidPOI> m_raidPOIPrefab;
    Ref<Engine::Transform> m_poiParentTransform;
    Ref<Engine::Transform> m_characterParentTransform;
    Ref<Engine::Camera> m_camera;
    Ref<MapCameraController> m_cameraController;
    Ref<MapCameraInputHandler> m_mapCameraInputHandler;
    Ref<Engine::Transform> m_cameraLookatTarget;
    Ref<UIWindow> m_uiWindow;
};

} // namespace Tavro
