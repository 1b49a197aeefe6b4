#pragma once

#include "di/Installer.h"

namespace Tavro {

class KitMapManager;
class MapRegionGeode;
class MapSettings;
class RelicPrefabAssetArchive;

/// Binds what lives with the map scene: its space, its geodes and the flows that answer its taps.
class MapSceneInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MapSceneInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<KitMapManager> m_mapManager;
    Ref<MapSettings> m_mapSettings;
    Ref<MapRegionGeode> m_mapGeodePrefab;
    Ref<RelicPrefabAssetArchive> m_relicPrefabAssetArchive;
};

} // namespace Tavro
