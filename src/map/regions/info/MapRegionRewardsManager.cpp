/*
 * Keeps one record per region with its last collection time and an availability flag. Map updates
 * and collections change the time; Tick compares it with the cooldown, turns the flag and
 * announces the change. A collection stamps its time before the request goes out, and the answer
 * then confirms, replaces or takes back that stamp.
 */
#include "map/regions/info/MapRegionRewardsManager.h"

#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/rewards/Reward.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/settings/IGlobalMapSettings.h"
#include "map/regions/service/MapRegionService.h"
#include "map/regions/state/RegionStateSignals.h"
#include "protocol/map/MapObject.h"
#include "protocol/map/MapObjectDetails.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

// Zero or less means that no collection is recorded. The resulting empty time makes the region
// available at the next Tick, whatever the cooldown.
std::optional<DateTime> CollectionTimeOf(int64_t lastCollectionMs)
{
    return lastCollectionMs > 0 ? std::optional(TimeUtility::ServerUnixTimeToUTC(lastCollectionMs)) : std::nullopt;
}

} // namespace

void MapRegionRewardsManager::Describe(TypeBuilder<MapRegionRewardsManager>& type)
{
    type.Inject(&MapRegionRewardsManager::m_regionService)
        .Inject(&MapRegionRewardsManager::m_mapSettings)
        .Inject(&MapRegionRewardsManager::m_signalBus);
}

bool MapRegionRewardsManager::AreRegionRewardsAvailable(const std::string& regionID) const
{
    const RegionRewardsData* data = m_regionRewardsData.TryGet(regionID);
    return data && data->AreRewardsAvailable;
}

std::optional<DateTime> MapRegionRewardsManager::LastCollectionTime(const std::string& regionID) const
{
    const RegionRewardsData* data = m_regionRewardsData.TryGet(regionID);
    return data ? data->LastCollectionTime : std::nullopt;
}

void MapRegionRewardsManager::OnSignalFired(const MapRegionDidUpdateSignal& signal)
{
    if (!signal.Proto)
        return;
    const std::string& id = signal.Proto->Id;
    if (signal.UpdateType == MapRegionUpdateType::Removed) {
        m_regionRewardsData.erase(id);
        return;
    }
    if (signal.UpdateType != MapRegionUpdateType::Added && signal.UpdateType != MapRegionUpdateType::Updated)
        return;
    const std::optional<DateTime> last = CollectionTimeOf(signal.Proto->GameRegion().OrDefault().LastCollectionMs);
    // A new record starts as unavailable and waits for Tick to announce it. For a known region, an
    // update may still carry the time from before a collection just stamped here: with 12:00
    // stamped, a report of 11:00 is ignored.
    RegionRewardsData* data = m_regionRewardsData.TryGet(id);
    if (!data) {
        m_regionRewardsData.insert_or_assign(id, RegionRewardsData(last));
        return;
    }
    // A record's time only moves on.
    if (last && (!data->LastCollectionTime || *data->LastCollectionTime < *last))
        data->LastCollectionTime = last;
}

void MapRegionRewardsManager::Tick()
{
    const DateTime now = ServerTime::UTCNow();
    const Duration cooldown = m_mapSettings->POIRewardCooldown();
    // Changes are gathered first and fired after the loop, because a listener may start a
    // collection or cause an update that alters the map while it is being walked.
    std::vector<std::pair<std::string, bool>> changes;
    for (auto& [regionID, data] : m_regionRewardsData) {
        // The end of the cooldown counts as available: with five minutes and a collection at
        // 12:00:00, the flag turns at the first Tick from 12:05:00 on.
        const bool available = !data.LastCollectionTime || now >= *data.LastCollectionTime + cooldown;
        if (available == data.AreRewardsAvailable)
            continue;
        data.AreRewardsAvailable = available;
        changes.emplace_back(regionID, available);
    }
    for (const auto& [regionID, available] : changes)
        m_signalBus->Fire(MapRegionRewardsAvailabilityDidChangeSignal{regionID, available});
}

void MapRegionRewardsManager::CollectRegionRewards(const std::string& regionID,
                                                   Callback<void(const CollectRegionRewardResult&)> resultCallback)
{
    std::optional<DateTime> timeBefore;
    RegionRewardsData* data = m_regionRewardsData.TryGet(regionID);
    if (data) {
        timeBefore = data->LastCollectionTime;
        // Stamped before the answer so that Tick stops offering the rewards while the request is
        // under way. The old time is kept for a refusal.
        data->LastCollectionTime = ServerTime::UTCNow();
    }
    const bool hadRecord = data != nullptr;
    m_regionService->CollectRegionRewards(
        regionID,
        {this, [this, regionID, hadRecord, timeBefore, resultCallback](const CollectRegionRewardResult& result) {
             // Details in the answer win, even over a later local time, and also create a record
             // for an unknown region. A success without details keeps the stamp. The record is
             // looked up again for the rollback, since an update may have removed it meanwhile.
             const auto* details = result.Proto ? result.Proto->ClientMapObject.Get() : nullptr;
             if (details && details->GameRegion()) {
                 m_regionRewardsData.insert_or_assign(
                     regionID, RegionRewardsData(CollectionTimeOf(
                                   details->GameRegion()->ClientGameRegion.OrDefault().LastCollectionMs)));
             } else if (!result.DidSucceed() && hadRecord) {
                 // A refused collection must not look collected: take back the time stamped for the try.
                 if (RegionRewardsData* record = m_regionRewardsData.TryGet(regionID))
                     record->LastCollectionTime = timeBefore;
             }
             // Runs after the record is settled, so that a callback asking for the last collection
             // time gets the new one. It hears of failures too; the signal goes out on success
             // only.
             if (resultCallback)
                 resultCallback(result);
             if (result.DidSucceed())
                 m_signalBus->Fire(DidCollectRegionRewardsSignal{result.Rewards()});
         }});
}

} // namespace Tavro
