/*
 * Follows region updates to keep at most one raid cached per region, and signals its additions,
 * updates and removals. m_announcedRaids notes the raid ID of the latest update at once, while
 * m_raidCache takes the raid only when its assets are available, so a late download can be checked
 * against the note. The lookups read the cache alone. Tick closes raids whose time is over, and
 * Forget and Close both end in Remove.
 */
#include "map/regions/raids/MapRegionRaidManager.h"

#include "assets/availability/AssetAvailabilityUtility.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/space/MapUtility.h"
#include "protocol/map/MapObject.h"
#include "raid/api/map/MapRaidSignals.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void MapRegionRaidManager::Describe(TypeBuilder<MapRegionRaidManager>& type)
{
    type.Inject(&MapRegionRaidManager::m_signalBus).Inject(&MapRegionRaidManager::m_assetAvailabilityUtility);
}

bool MapRegionRaidManager::TryGetRaidOnRegion(const std::string& regionID, MapRaidData& raidData) const
{
    // Cleared first, so an empty ID or a miss leaves no data from the caller's earlier use.
    raidData = {};
    if (regionID.empty())
        return false;
    const MapRaidData* cached = m_raidCache.TryGet(regionID);
    if (!cached)
        return false;
    raidData = *cached;
    return m_assetAvailabilityUtility->AreRaidAssetsAvailable(*cached);
}

bool MapRegionRaidManager::RegionContainsRaid(const std::string& regionID) const
{
    const MapRaidData* cached = m_raidCache.TryGet(regionID);
    // Checks the clock itself, since an ended raid stays cached until the next Tick.
    return cached && cached->IsActive(ServerTime::UTCNow())
           && m_assetAvailabilityUtility->AreRaidAssetsAvailable(*cached);
}

MapRaidData MapRegionRaidManager::GetRaidData(const Protos::Map::ClientMapObjectProto& mapObject)
{
    const auto& region = mapObject.GameRegion().OrDefault();
    const MapObjectInfo regionInfo(mapObject.Id, VertexProtoExtensions::ToLatLng(mapObject.Center.Get()));
    return MapRaidData(region.Raid.OrDefault(), regionInfo, region.LocalStory.Get());
}

void MapRegionRaidManager::OnSignalFired(const MapRegionWillUpdateSignal& signal)
{
    if (!signal.Proto)
        return;
    const Protos::Map::ClientMapObjectProto& mapObject = *signal.Proto;
    switch (signal.UpdateType) {
    case MapRegionUpdateType::Added:
    case MapRegionUpdateType::Updated:
        if (mapObject.GameRegion() && mapObject.GameRegion()->Raid)
            AddOrUpdate(mapObject);
        else
            Forget(mapObject.Id);
        break;
    case MapRegionUpdateType::Removed:
        Forget(mapObject.Id);
        break;
    default:
        break;
    }
}

void MapRegionRaidManager::AddOrUpdate(const Protos::Map::ClientMapObjectProto& mapObject)
{
    const MapRaidData raidData = GetRaidData(mapObject);
    // Noted before the asset check, because the callback compares against it. If raid 7 is waiting
    // and an update brings raid 9, the callback for 7 finds 9 and adds nothing.
    m_announcedRaids.insert_or_assign(raidData.RegionInfo.ID, raidData.ID);
    if (m_assetAvailabilityUtility->AreRaidAssetsAvailable(raidData)) {
        AddOrUpdate(raidData);
        return;
    }
    m_assetAvailabilityUtility->AwaitRaidAssetAvailability(
        raidData, {this, [this, raidData] {
                       // The region may have dropped or replaced
                       // this raid while its bundles came.
                       const int64_t* announced = m_announcedRaids.TryGet(raidData.RegionInfo.ID);
                       if (announced && *announced == raidData.ID)
                           AddOrUpdate(raidData);
                   }});
}

void MapRegionRaidManager::AddOrUpdate(const MapRaidData& raidData)
{
    // Also catches a raid that ended while its assets were loading.
    if (raidData.HasEnded(ServerTime::UTCNow()))
        return;
    const std::string& regionID = raidData.RegionInfo.ID;
    // The same ID means an update in place, with no removal or addition signalled. If the cached
    // raid is paid and a late update says unpaid, it stays paid.
    if (MapRaidData* cached = m_raidCache.TryGet(regionID); cached && cached->ID == raidData.ID) {
        // Paying and collecting only ever turn on for one raid.
        *cached = raidData.WithState(cached->HasPlayerPaid || raidData.HasPlayerPaid,
                                     cached->HasCollectedRewards || raidData.HasCollectedRewards);
        m_signalBus->Fire(RaidDidUpdateSignal{.RegionID = regionID, .RaidData = *cached});
        return;
    }
    // A different raid on the region is signalled as removed before the new one is announced as
    // added.
    Remove(regionID);
    m_raidCache.insert_or_assign(regionID, raidData);
    m_signalBus->Fire(RaidDidAddSignal{.RegionID = regionID, .RaidData = raidData});
}

void MapRegionRaidManager::Forget(const std::string& regionID)
{
    m_announcedRaids.erase(regionID);
    Remove(regionID);
}

void MapRegionRaidManager::Close(const std::string& regionID)
{
    // A newer raid of the region may still be waiting for its bundles: only the closing raid's own
    // announcement goes.
    const MapRaidData* cached = m_raidCache.TryGet(regionID);
    const int64_t* announced = m_announcedRaids.TryGet(regionID);
    // With raid 7 cached and 9 announced, 9 stays noted and its callback can still add it. With 7
    // announced as well, the note goes, so a late callback for 7 cannot bring it back.
    if (cached && announced && *announced == cached->ID)
        m_announcedRaids.erase(regionID);
    Remove(regionID);
}

void MapRegionRaidManager::Remove(const std::string& regionID)
{
    const auto cached = m_raidCache.find(regionID);
    if (cached == m_raidCache.end())
        return;
    // Moved out before the erase, as the signal needs the data. The erase comes before the signal,
    // so a listener that looks up the region no longer finds this raid.
    const MapRaidData removed = std::move(cached->second);
    m_raidCache.erase(cached);
    m_signalBus->Fire(RaidDidRemoveSignal{.RegionID = regionID, .RaidData = removed});
}

void MapRegionRaidManager::Tick()
{
    const DateTime now = ServerTime::UTCNow();
    // IDs are queued first because Close erases from m_raidCache, which must not change during
    // this loop.
    for (const auto& [regionID, raidData] : m_raidCache)
        if (raidData.HasEnded(now) || raidData.IsClosing(now))
            m_raidRemovalQueue.push_back(regionID);
    for (const std::string& regionID : m_raidRemovalQueue)
        Close(regionID);
    m_raidRemovalQueue.clear();
}

} // namespace Tavro
