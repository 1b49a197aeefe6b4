/*
 * Chooses between a raid's point of interest and a signal post for a region, takes it from the
 * matching pool and keeps it current. Spawn seeds a new point with the state and rewards already
 * known, and the signal handlers forward later changes to the point that SpawnedPOI finds. Raid
 * signals can despawn a region's point so that a later Spawn chooses again. ScheduledTick carries
 * the player's position to the spawned points, and leaving the map state clears the pools.
 */
#include "map/regions/poi/MapRegionPOIManager.h"

#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "map/api/space/MapUtility.h"
#include "map/regions/info/MapRegionRewardsManager.h"
#include "map/regions/poi/MapRegionPOI.h"
#include "map/regions/poi/MapRegionPOIPool.h"
#include "map/regions/raids/MapRegionRaidManager.h"
#include "map/regions/raids/MapRegionRaidPOI.h"
#include "protocol/map/MapCommon.h"

namespace Tavro {

void MapRegionPOIManager::Describe(TypeBuilder<MapRegionPOIManager>& type)
{
    type.Inject(&MapRegionPOIManager::m_mapRegionRewardsManager, Optional)
        .Inject(&MapRegionPOIManager::m_signalPostPool)
        // Raids stand on the map only where its content has their point of interest.
        .Inject(&MapRegionPOIManager::m_raidPool, Optional)
        .Inject(&MapRegionPOIManager::m_regionRaidManager, Optional)
        .Inject(&MapRegionPOIManager::m_featureGateSettings);
}

MapPOIInfo MapRegionPOIManager::ReadInfo(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto)
{
    // A map object without a game region gets a default RegionClass and IsDisabled false, so
    // IsSpawnValid accepts it.
    const auto region = proto.GameRegion();
    return {.RegionID = proto.Id,
            .Coordinates = VertexProtoExtensions::ToLatLng(proto.Center.Get()),
            .RegionClass = region ? region->RegionClass : Corvane::SharedProtos::Map::RegionClass{},
            .IsDisabled = region && region->Disabled};
}

uint32_t MapRegionPOIManager::TickFrequency() const
{
    return m_mapSettings->MapPOIUpdateFrequency();
}

void MapRegionPOIManager::GetInfo(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto,
                                  std::vector<MapPOIInfo>& infoList)
{
    infoList.push_back(ReadInfo(proto));
}

void MapRegionPOIManager::ScheduledTick()
{
    MapRegionObjectManagerBase::ScheduledTick();
    // Points are told only when the location differs from the last one sent. A point spawned in
    // between is not left out, since Initialize reads the location for itself.
    const auto location = m_locationProvider->Location();
    if (!location || GeoMath::IsLocationEqualTo(*location, m_lastPlayerLatLng))
        return;
    m_lastPlayerLatLng = *location;
    const Vector3 position = m_mapManager->GeoToWorldPosition(*location);
    ForEachSpawnedObject([position](MapRegionPOIBase& poi) { poi.OnPlayerAvatarPositionUpdated(position); });
}

Ref<MapRegionPOIBase> MapRegionPOIManager::Spawn(const MapPOIInfo& objInfo)
{
    Ref<MapRegionPOIBase> poi;
    MapRaidData raidData;
    // A raid point needs its pool, the raid manager, a raid with its assets available and an open
    // feature gate; if one is lacking, the region gets a signal post. The raid lookup can fill
    // raidData and still return false, so raidData is used only inside this branch.
    if (m_raidPool && m_regionRaidManager && m_regionRaidManager->TryGetRaidOnRegion(objInfo.RegionID, raidData)
        && AreRaidsAvailable()) {
        const Ref<MapRegionRaidPOI> raid = m_raidPool->Spawn(objInfo);
        raid->SetRaidData(raidData);
        poi = raid;
    } else {
        poi = m_signalPostPool->Spawn(objInfo);
    }
    // The handlers drop changes signalled while the region has no spawned point, so the current
    // state is read here.
    RegionState state = RegionState::None;
    if (m_regionStateManager->TryGetRegionState(objInfo.RegionID, state))
        poi->SetState(state);
    if (m_mapRegionRewardsManager)
        poi->SetRewardsAvailability(m_mapRegionRewardsManager->AreRegionRewardsAvailable(objInfo.RegionID));
    return poi;
}

void MapRegionPOIManager::Despawn(MapRegionPOIBase& poi, bool)
{
    // The category tells which concrete type the point has; both the static_cast and the choice of
    // pool rely on it.
    if (poi.Category() == POICategory::SignalPost)
        m_signalPostPool->Despawn(static_cast<MapRegionPOI&>(poi));
    else if (poi.Category() == POICategory::Raid && m_raidPool)
        m_raidPool->Despawn(static_cast<MapRegionRaidPOI&>(poi));
}

bool MapRegionPOIManager::AreRaidsAvailable() const
{
    return m_featureGateSettings->IsFeatureAvailable(FeatureGate::Raids);
}

bool MapRegionPOIManager::IsRegionSpawnable(const std::string&) const
{
    return m_gameStateManager->CurrentState() == GameState::Map;
}

MapRegionPOIBase* MapRegionPOIManager::SpawnedPOI(const std::string& regionID) const
{
    if (regionID.empty())
        return nullptr;
    // The empty key matches the one that ObjectKey gives for a MapPOIInfo.
    const Ref<MapRegionPOIBase>* spawned = TryGetSpawnedObject(regionID, {});
    return spawned ? spawned->Get() : nullptr;
}

Ref<IMapRegionPOI> MapRegionPOIManager::TryGetPOI(const std::string& regionID) const
{
    MapRegionPOIBase* poi = SpawnedPOI(regionID);
    return poi ? Ref<IMapRegionPOI>(poi) : nullptr;
}

std::optional<MapPOIInfo> MapRegionPOIManager::TryGetPOIInfo(const std::string& regionID) const
{
    const MapPOIInfo* info = regionID.empty() ? nullptr : TryGetObjectInfo(regionID, {});
    return info ? std::optional(*info) : std::nullopt;
}

bool MapRegionPOIManager::IsPOIInteractable(const std::string& regionID) const
{
    const MapRegionPOIBase* poi = SpawnedPOI(regionID);
    return poi && poi->IsInteractable();
}

std::optional<Corvane::SharedProtos::Map::RegionClass>
MapRegionPOIManager::GetPOIRegionClass(const std::string& regionID) const
{
    const MapPOIInfo* info = TryGetObjectInfo(regionID, {});
    return info ? std::optional(info->RegionClass) : std::nullopt;
}

void MapRegionPOIManager::OnSignalFired(const MapRegionStateDidChangeSignal& signal)
{
    if (MapRegionPOIBase* poi = SpawnedPOI(signal.RegionID))
        poi->SetState(signal.CurrentState);
}

void MapRegionPOIManager::OnSignalFired(const MapRegionRewardsAvailabilityDidChangeSignal& signal)
{
    if (MapRegionPOIBase* poi = SpawnedPOI(signal.RegionID))
        poi->SetRewardsAvailability(signal.AreRewardsAvailable);
}

void MapRegionPOIManager::OnSignalFired(const MapRegionCartridgeAvailabilityDidChangeSignal& signal)
{
    if (MapRegionPOIBase* poi = SpawnedPOI(signal.RegionID))
        poi->SetCartridgeState(signal.IsCartridgeInstalled, signal.CosmeticType);
}

void MapRegionPOIManager::SetRaidData(const std::string& regionID, const MapRaidData& raidData)
{
    // A region can still show a signal post after its raid has arrived, until the respawn; the
    // category check keeps the cast off it.
    if (MapRegionPOIBase* poi = SpawnedPOI(regionID); poi && poi->Category() == POICategory::Raid)
        static_cast<MapRegionRaidPOI*>(poi)->SetRaidData(raidData);
}

void MapRegionPOIManager::OnSignalFired(const RaidDidAddSignal& signal)
{
    // With no spawned point there is nothing to swap: Spawn asks the raid manager itself, which
    // caches the raid before it fires this signal.
    MapRegionPOIBase* poi = SpawnedPOI(signal.RegionID);
    if (!poi || !AreRaidsAvailable())
        return;
    if (poi->Category() == POICategory::Raid)
        static_cast<MapRegionRaidPOI*>(poi)->SetRaidData(signal.RaidData);
    else if (poi->Category() == POICategory::SignalPost)
        DespawnRegionObjects(signal.RegionID); // The next refresh puts the raid's point in its place.
}

void MapRegionPOIManager::OnSignalFired(const RaidDidUpdateSignal& signal)
{
    if (AreRaidsAvailable())
        SetRaidData(signal.RegionID, signal.RaidData);
}

void MapRegionPOIManager::OnSignalFired(const RaidDidRemoveSignal& signal)
{
    // The feature gate is not asked here, so a raid point goes even after raids are switched off.
    // The raid manager erases the raid before it fires, so a Spawn that follows does not pick the
    // removed one.
    if (MapRegionPOIBase* poi = SpawnedPOI(signal.RegionID); poi && poi->Category() == POICategory::Raid)
        DespawnRegionObjects(signal.RegionID);
}

void MapRegionPOIManager::OnSignalFired(const MapRegionSocialActivityDidChangeSignal& signal)
{
    if (MapRegionPOIBase* poi = SpawnedPOI(signal.RegionID))
        poi->SetSocialActivityState(signal.HasRecentSocialActivity);
}

void MapRegionPOIManager::OnSignalFired(const GameStateDidChangeSignal& signal)
{
    if (signal.CurrentState == GameState::Map)
        return;
    // Points handed back through Despawn land in the pools' inactive lists, and Clear destroys
    // only what is there, so despawning comes first. With 5 points inactive in a pool and 3 handed
    // back, Clear destroys all 8; cleared first, the pool would keep those 3.
    DespawnAllObjects();
    m_signalPostPool->Clear();
    if (m_raidPool)
        m_raidPool->Clear();
}

} // namespace Tavro
