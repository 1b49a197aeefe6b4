#pragma once

#include "di/Installer.h"

namespace Engine {
class Transform;
}

namespace Tavro {

class MapParentObjects;
class MapRegionGeode;
class MapSettings;
class VoronoiTile;

/// Binds the map world: its settings, its space, its objects, the geodes that stand on it and the map's signals.
class MapInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MapInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    void BindCellPool(Container& container);

    Ref<MapSettings> m_mapSettings;
    Ref<Engine::Transform> m_mapTileParentTransform;
    Ref<Engine::Transform> m_localStoryNPCParentTransform;
    Ref<Engine::Transform> m_voronoiMeshParentTransform;
    Ref<VoronoiTile> m_voronoiRendererPrefab;  ///< The regions' cell template; plain cells without one.
    int32_t m_voronoiMeshPoolInitialSize = 30; ///< Cells made when the map starts.
    Ref<Engine::Transform> m_geodeParentTransform;
    Ref<MapRegionGeode> m_mapGeodePrefab;
    Ref<MapParentObjects> m_mapParentObjects;
};

} // namespace Tavro
