#pragma once

#include "di/Installer.h"

namespace Engine {
class Transform;
}

namespace Tavro {

class MapCharacter;
class MapEnemyPatrolsManager;
class MapParentObjects;
class MapRegionDecoratorObject;
class MapRegionDetailsManager;
class MapRegionGeode;
class MapRegionPOI;
class MapRegionRaidPOI;
class MapSettings;
class MapVivurManager;
class RegionPOIEffectAssetArchive;
class VivurLocations;
class VoronoiTile;

/// Binds the map world: its settings, its space, the regions with their managers, pools and factories, what stands
/// and walks on them, and the map's signals.
class MapInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MapInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    void BindRegionDetails(Container& container);
    void BindRegionManagers(Container& container);
    void BindObjectManagers(Container& container);
    void BindThreatAndPings(Container& container);
    void BindPools(Container& container);
    void BindCellPool(Container& container);
    void BindPointsOfInterestPools(Container& container);
    void BindGeodeFactories(Container& container);
    void BindCharacterFactories(Container& container);
    void BindWalkers(Container& container);
    void BindBeaconFactory(Container& container);
    void BindDecorators(Container& container);

    Ref<MapSettings> m_mapSettings;
    /// The details cache lives on a scene object, for its picture routine.
    Ref<MapRegionDetailsManager> m_mapRegionDetailsManager;
    Ref<Engine::Transform> m_mapTileParentTransform;
    Ref<VoronoiTile> m_voronoiRendererPrefab; ///< The regions' cell template; plain cells without one.
    Ref<Engine::Transform> m_voronoiMeshParentTransform;
    int32_t m_voronoiMeshPoolInitialSize = 30; ///< Cells made when the map starts.
    /// The signal post that every region shows, and where the posts stand; no posts without one.
    Ref<MapRegionPOI> m_poiPrefab;
    /// The point of interest of a region while a raid is on it; no raids on the map without it.
    Ref<MapRegionRaidPOI> m_strongholdPOIPrefab;
    Ref<Engine::Transform> m_poiParentTransform;
    int32_t m_poiPoolInitialSize = 30;    ///< Signal posts made when the map starts.
    int32_t m_raidPOIPoolInitialSize = 0; ///< Raid points made when the map starts.
    Ref<RegionPOIEffectAssetArchive> m_poiEffectAssetArchive;
    Ref<Engine::Transform> m_characterParentTransform;
    /// No enemy stands on a map authored without one.
    Ref<MapCharacter> m_mapCharacterPrefab;
    Ref<Engine::Transform> m_localStoryNPCParentTransform;
    Ref<Engine::Transform> m_geodeParentTransform;
    /// The template of the walking patrols, which a tapped patrol is looked up in, made anew for the map.
    Ref<MapEnemyPatrolsManager> m_mapPatrolsManager;
    /// The template of the titans on the map, made anew for it.
    Ref<MapVivurManager> m_mapVivurManager;
    /// The regions where vivurs appear; none are known without it.
    Ref<VivurLocations> m_vivurLocations;
    Ref<Engine::Transform> m_patrollablesTransform;
    Ref<MapParentObjects> m_mapParentObjects;
    /// A map authored without geodes, as a test's, spawns none.
    Ref<MapRegionGeode> m_mapGeodePrefab;
    /// Where the player's beacons stand; no beacons on the map without it.
    Ref<Engine::Transform> m_beaconParentTransform;
    /// The deposit on regions that raids may come to; no decorations without it.
    Ref<MapRegionDecoratorObject> m_regionDecoratorPrefab;
    Ref<Engine::Transform> m_regionDecoratorParentTransform;
};

} // namespace Tavro
