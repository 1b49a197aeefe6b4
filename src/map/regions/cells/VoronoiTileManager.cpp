/*
 * Turns map signals into cells taken from a pool, and passes later changes of state, blocking,
 * raid, threat and beacons on to the cell of the region that the signal names. A new cell first
 * reads its starting values from the managers that are present, because signals fired before it
 * existed had no cell to reach. A signal for a region without a cell changes no cell. The lookup
 * by region id and the list in order of arrival hold the same cells, so adding, removing and
 * clearing must change both.
 */
#include "map/regions/cells/VoronoiTileManager.h"

#include "core/audio/AudioAssetManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/regions/beacons/BeaconMapObjectManager.h"
#include "map/regions/cells/VoronoiTile.h"
#include "map/regions/characters/MapRegionCharacterManager.h"
#include "map/regions/raids/MapRegionRaidManager.h"
#include "map/regions/state/RegionStateManager.h"
#include "map/regions/threat/MapRegionThreatManager.h"
#include "protocol/map/MapObject.h"
#include "raid/api/map/MapRaidSignals.h"
#include "signals/MapSignals.h"

namespace Tavro {

using Corvane::SharedProtos::Map::ClientMapObjectProto;

void VoronoiTileManager::Describe(TypeBuilder<VoronoiTileManager>& type)
{
    // Only the pool is required. The other managers may be null, which is why each use of them
    // tests first.
    type.Inject(&VoronoiTileManager::m_voronoiTilePool)
        .Inject(&VoronoiTileManager::m_stateManager, Optional)
        .Inject(&VoronoiTileManager::m_mapCharacterManager, Optional)
        .Inject(&VoronoiTileManager::m_regionRaidManager, Optional)
        .Inject(&VoronoiTileManager::m_threatManager, Optional)
        .Inject(&VoronoiTileManager::m_audioAssetManager, Optional)
        .Inject(&VoronoiTileManager::m_beaconObjectManager, Optional);
}

// Gives null for a region without a cell, and the signal handlers rely on that to skip it.
Ref<VoronoiTile> VoronoiTileManager::Find(const std::string& regionId) const
{
    const auto found = m_tileByRegion.find(regionId);
    return found == m_tileByRegion.end() ? nullptr : found->second;
}

Ref<IVoronoiTile> VoronoiTileManager::TryGetTile(const std::string& regionId) const
{
    const Ref<VoronoiTile> tile = Find(regionId);
    return tile ? Ref<IVoronoiTile>(tile.Get()) : nullptr;
}

void VoronoiTileManager::OnSignalFired(const MapRegionWillUpdateSignal& signal)
{
    if (!signal.Proto)
        return;
    // Other update types fall through, so an existing cell and its meshes stay as they are.
    if (signal.UpdateType == MapRegionUpdateType::Added)
        AddVoronoiTile(*signal.Proto);
    else if (signal.UpdateType == MapRegionUpdateType::Removed)
        RemoveVoronoiTile(signal.Proto->Id);
}

void VoronoiTileManager::AddVoronoiTile(const ClientMapObjectProto& proto)
{
    // A second cell for the same id would be refused by the map's emplace but still appended to
    // the list, leaving a cell that no removal by id could find.
    if (m_tileByRegion.contains(proto.Id))
        return;
    const Ref<VoronoiTile> tile = m_voronoiTilePool->Spawn(proto);
    m_tileByRegion.emplace(proto.Id, tile);
    m_tiles.emplace_back(tile.Get());
    RegionState state = RegionState::None;
    // When no state is known, the cell is left in the state that the pool handed it out with.
    if (m_stateManager && m_stateManager->TryGetRegionState(proto.Id, state))
        tile->SetState(state);
    if (m_mapCharacterManager)
        tile->SetOccupiedStatus(m_mapCharacterManager->IsRegionBlockedByCharacter(proto.Id));
    if (m_regionRaidManager)
        tile->SetRaidStatus(m_regionRaidManager->RegionContainsRaid(proto.Id));
    RegionThreatInfo threat;
    if (m_threatManager && m_threatManager->TryGetThreatInfo(proto.Id, threat))
        tile->SetThreatLevel(threat.NormalizedThreat());
    // Written even without a beacon manager, as false, so the cell starts from a definite value.
    // It has no earlier look to move from, hence no transition.
    tile->SetActiveBeacons(m_beaconObjectManager && m_beaconObjectManager->IsAnyBeaconActiveInRegion(proto.Id), false);
}

void VoronoiTileManager::RemoveVoronoiTile(const std::string& regionId)
{
    const auto found = m_tileByRegion.find(regionId);
    if (found == m_tileByRegion.end())
        return;
    // The reference is copied out first, because erasing the entry destroys the one that the map
    // holds and the cell must still go back to the pool.
    const Ref<VoronoiTile> tile = found->second;
    m_tileByRegion.erase(found);
    // Matches by object, not by id, and leaves the remaining cells in their order.
    std::erase_if(m_tiles, [&](const Ref<IVoronoiTile>& kept) { return kept.Get() == tile.Get(); });
    if (tile)
        m_voronoiTilePool->Despawn(*tile);
}

void VoronoiTileManager::ClearTiles()
{
    // The map is not changed while it is walked; both containers are emptied once the cells are
    // back in the pool.
    for (const auto& [id, tile] : m_tileByRegion) {
        if (tile)
            m_voronoiTilePool->Despawn(*tile);
    }
    m_tileByRegion.clear();
    m_tiles.clear();
}

void VoronoiTileManager::OnSignalFired(const MapRegionStateDidChangeSignal& signal)
{
    if (const Ref<VoronoiTile> tile = Find(signal.RegionID))
        tile->SetState(signal.CurrentState);
    // The sound belongs to the step from Covered to Visited alone, and plays whether or not the
    // region has a cell.
    if (signal.PreviousState == RegionState::Covered && signal.CurrentState == RegionState::Visited
        && m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::VisitRegion);
}

void VoronoiTileManager::OnSignalFired(const MapRegionBlockedStatusDidChangeSignal& signal)
{
    if (const Ref<VoronoiTile> tile = Find(signal.RegionID))
        tile->SetOccupiedStatus(signal.IsBlockedByCharacter);
}

void VoronoiTileManager::OnSignalFired(const RaidDidAddSignal& signal)
{
    if (const Ref<VoronoiTile> tile = Find(signal.RegionID))
        tile->SetRaidStatus(true);
}

void VoronoiTileManager::OnSignalFired(const RaidDidRemoveSignal& signal)
{
    if (const Ref<VoronoiTile> tile = Find(signal.RegionID))
        tile->SetRaidStatus(false);
}

void VoronoiTileManager::OnSignalFired(const MapRegionThreatDidUpdateSignal& signal)
{
    if (const Ref<VoronoiTile> tile = Find(signal.RegionID))
        tile->SetThreatLevel(signal.ThreatInfo.NormalizedThreat());
}

void VoronoiTileManager::OnSignalFired(const BeaconsOccupiedRegionDidUpdateSignal& signal)
{
    // A live change is animated, unlike the first value given when the cell is added.
    if (const Ref<VoronoiTile> tile = Find(signal.RegionID))
        tile->SetActiveBeacons(signal.HasActiveBeacons, true);
}

} // namespace Tavro
