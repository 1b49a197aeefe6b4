#pragma once

#include "di/Installer.h"
#include "engine/scene/Transform.h"

namespace Tavro {

class MapRegionDetailsManager;
class MapRegionPOI;
class MapRegionRaidPOI;
class RegionPOIEffectAssetArchive;

/// Binds what the map keeps of its regions: their states, details, threat, fortification, cartridges, rewards and
/// social activity.
class MapRegionsInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MapRegionsInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    void BindPointsOfInterest(Container& container);
    void BindRaidPointsOfInterest(Container& container);
    void BindBeacons(Container& container);

    /// The details cache lives on a scene object, for its picture routine; on this one when none is named.
    Ref<MapRegionDetailsManager> m_regionDetailsManager;
    /// The signal post that every region shows, and where the posts stand; no posts without one.
    Ref<MapRegionPOI> m_signalPostPrefab;
    Ref<Engine::Transform> m_poiParentTransform;
    int32_t m_poiPoolInitialSize = 30; ///< Signal posts made when the map starts.
    Ref<RegionPOIEffectAssetArchive> m_poiEffectAssetArchive;
    /// The point of interest of a region while a raid is on it; no raids on the map without it.
    Ref<MapRegionRaidPOI> m_raidPOIPrefab;
    int32_t m_raidPOIPoolInitialSize = 0; ///< Raid points made when the map starts.
    /// Where the player's beacons stand; no beacons on the map without it.
    Ref<Engine::Transform> m_beaconParentTransform;
};

} // namespace Tavro
