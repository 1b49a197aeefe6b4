/*
 * Declares how a region's map object becomes one spawned point of interest and how signals reach
 * it. The traits tell the base manager whether, where and under which key to spawn a MapPOIInfo;
 * GetInfo supplies that info, and Spawn and Despawn move points out of the pools and back. The
 * public lookups go by region ID and answer null, nullopt or false when nothing is found.
 */
#pragma once

#include "map/api/regions/poi/IMapRegionPOI.h"
#include "map/regions/poi/MapRegionPOIBase.h"
#include "map/regions/spawner/MapRegionObjectManagerBase.h"
#include "raid/api/map/MapRaidSignals.h"
#include "signals/GameStateSignals.h"

namespace Tavro {

class IGlobalGameFeatureGateSettings;
class MapRegionPOI;
class MapRegionRaidManager;
class MapRegionRaidPOI;
class MapRegionRewardsManager;
template <class TPOI>
class MapRegionPOIPool;

/// A point of interest stands at its region's centre until the region is disabled.
template <>
struct MapRegionObjectInfoTraits<MapPOIInfo> {
    static bool IsSpawnValid(const MapPOIInfo& info) { return !info.IsDisabled; }
    static VeltrixLabs::Client::LatLng SpawnLocation(const MapPOIInfo& info) { return info.Coordinates; }
    // Refers into the given info, so the result must not outlive it.
    static const std::string& RegionID(const MapPOIInfo& info) { return info.RegionID; }
    /// A region has one.
    static MapRegionObjectKey ObjectKey(const MapPOIInfo&) { return {}; }
};

/// Keeps one point of interest on every known region while the game is on the map, passes region events on to it,
/// and tells it where the player is.
class MapRegionPOIManager final : public MapRegionObjectManagerBase<MapPOIInfo, MapRegionPOIBase>,
                                  public IMapRegionPOIManager,
                                  public ISignalListener<MapRegionStateDidChangeSignal>,
                                  public ISignalListener<MapRegionRewardsAvailabilityDidChangeSignal>,
                                  public ISignalListener<MapRegionCartridgeAvailabilityDidChangeSignal>,
                                  public ISignalListener<RaidDidAddSignal>,
                                  public ISignalListener<RaidDidUpdateSignal>,
                                  public ISignalListener<RaidDidRemoveSignal>,
                                  public ISignalListener<MapRegionSocialActivityDidChangeSignal>,
                                  public ISignalListener<GameStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MapRegionPOIManager>& type);

    static MapPOIInfo ReadInfo(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto);

    uint32_t TickFrequency() const override;
    void ScheduledTick() override;

    Ref<IMapRegionPOI> TryGetPOI(const std::string& regionID) const override;
    // Reads the base manager's stored info, not the spawned point, and returns a copy.
    std::optional<MapPOIInfo> TryGetPOIInfo(const std::string& regionID) const override;
    // False also when the region has no spawned point, so false does not prove that the player is
    // too far away.
    bool IsPOIInteractable(const std::string& regionID) const override;
    std::optional<Corvane::SharedProtos::Map::RegionClass>
    GetPOIRegionClass(const std::string& regionID) const override;

    using MapRegionObjectManagerBase::OnSignalFired;
    void OnSignalFired(const MapRegionStateDidChangeSignal& signal) override;
    void OnSignalFired(const MapRegionRewardsAvailabilityDidChangeSignal& signal) override;
    void OnSignalFired(const MapRegionCartridgeAvailabilityDidChangeSignal& signal) override;
    // Refreshes a raid point in place, but despawns a signal post so that Spawn can choose the
    // raid pool.
    void OnSignalFired(const RaidDidAddSignal& signal) override;
    void OnSignalFired(const RaidDidUpdateSignal& signal) override;
    // Despawns the region's point only if it is a raid point; a signal post stays.
    void OnSignalFired(const RaidDidRemoveSignal& signal) override;
    void OnSignalFired(const MapRegionSocialActivityDidChangeSignal& signal) override;
    // Does nothing on entry to the map state; another state despawns the points and clears the
    // pools.
    void OnSignalFired(const GameStateDidChangeSignal& signal) override;

protected:
    RegionTarget SpawnArea() const override { return RegionTarget::AllRegions; }
    // Appends exactly one entry, which fits the single empty key of ObjectKey.
    void GetInfo(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto,
                 std::vector<MapPOIInfo>& infoList) override;
    Ref<MapRegionPOIBase> Spawn(const MapPOIInfo& objInfo) override;
    // The flag is ignored; the category decides which pool takes the point back.
    void Despawn(MapRegionPOIBase& poi, bool destroyImmediately) override;
    /// Every known region shows its point while the game is on the map.
    bool IsRegionSpawnable(const std::string& regionID) const override;

private:
    // A borrowed pointer, null for an empty ID or when nothing is spawned. A despawned point may
    // later serve another region, so look it up anew for each use.
    MapRegionPOIBase* SpawnedPOI(const std::string& regionID) const;
    // Asked at each use, so a gate change affects the next spawn or raid signal and leaves points
    // already out as they are.
    bool AreRaidsAvailable() const;
    void SetRaidData(const std::string& regionID, const MapRaidData& raidData);

    // Null where nothing is bound; Spawn then leaves the rewards flag alone.
    Ref<MapRegionRewardsManager> m_mapRegionRewardsManager;
    Ref<MapRegionPOIPool<MapRegionPOI>> m_signalPostPool;
    Ref<MapRegionPOIPool<MapRegionRaidPOI>> m_raidPool;
    Ref<MapRegionRaidManager> m_regionRaidManager;
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
    // The location last passed to the points; ScheduledTick sends nothing while the player is
    // still there.
    VeltrixLabs::Client::LatLng m_lastPlayerLatLng{};
};

} // namespace Tavro
