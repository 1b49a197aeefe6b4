/*
 * Keeps a fortification record for each region that map signals report, and sends upgrades and
 * repairs to the region service. OnSignalFired adds, updates and removes the records; level
 * changes pass through SetFortificationLevel, which announces them on the signal bus. An upgrade
 * changes the record before the server answers and may have to be undone, while a repair waits for
 * the server's data.
 */
#include "map/regions/info/MapRegionFortificationManager.h"

#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/regions/info/IFortificationHealthGameMasterTemplates.h"
#include "map/regions/service/MapRegionService.h"
#include "protocol/map/MapObject.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

using Status = FortifyMapRegionResult::FortificationStatus;

// The answer for a region without a record. It carries no region details, and the callers hand it
// to the callback at once without sending a request.
FortifyMapRegionResult UnknownRegion()
{
    return {Status::Unset, std::nullopt, std::nullopt};
}

} // namespace

void MapRegionFortificationManager::Describe(TypeBuilder<MapRegionFortificationManager>& type)
{
    type.Inject(&MapRegionFortificationManager::m_mapRegionService)
        .Inject(&MapRegionFortificationManager::m_fortificationHealthTemplates)
        .Inject(&MapRegionFortificationManager::m_signalBus);
}

// Brings the record up to date before returning it. The pointer belongs to the cache and dies when
// the region is removed, so callers must not keep it.
FortificationDetails* MapRegionFortificationManager::GetFortificationDetails(const std::string& regionId)
{
    FortificationDetails* details = m_cachedFortificationDetails.TryGet(regionId);
    return details ? &details->GetPredictedFortificationDetails() : nullptr;
}

bool MapRegionFortificationManager::IsFortificationDamaged(const std::string& regionId)
{
    // Goes through the predicting lookup, since decay shows only after a prediction. An unknown
    // region counts as undamaged, and so does one never fortified, whose current and maximum
    // health are both zero.
    const FortificationDetails* details = GetFortificationDetails(regionId);
    return details && details->CurrentHealth() < details->MaxHealth();
}

bool MapRegionFortificationManager::TryGetFortificationDetails(const std::string& regionId,
                                                               const FortificationDetails*& details) const
{
    details = m_cachedFortificationDetails.TryGet(regionId);
    return details != nullptr;
}

void MapRegionFortificationManager::OnSignalFired(const MapRegionWillUpdateSignal& signal)
{
    if (!signal.Proto)
        return;
    const std::string& id = signal.Proto->Id;
    const auto& region = signal.Proto->GameRegion().OrDefault();
    // Held at the date-time's range: a time beyond it must not stop the store's report.
    const DateTime lastFortification = TimeUtility::ServerUnixTimeToUTC(region.LastFortificationMs);
    // A known region is updated or removed, and a repeated Added leaves its record alone. For an
    // unknown region only Added has an effect, so a late update cannot bring back a removed one.
    if (m_cachedFortificationDetails.contains(id)) {
        if (signal.UpdateType == MapRegionUpdateType::Updated)
            SetFortificationLevel(id, region.FortificationLevel, lastFortification);
        else if (signal.UpdateType == MapRegionUpdateType::Removed)
            m_cachedFortificationDetails.erase(id);
        return;
    }
    if (signal.UpdateType == MapRegionUpdateType::Added) {
        m_cachedFortificationDetails.insert_or_assign(
            id, FortificationDetails(m_fortificationHealthTemplates, lastFortification, region.FortificationLevel));
    }
}

void MapRegionFortificationManager::SetFortificationLevel(const std::string& id, int32_t newLevel,
                                                          DateTime lastFortificationTime)
{
    FortificationDetails* details = m_cachedFortificationDetails.TryGet(id);
    if (!details)
        return;
    // The same level only moves the decay clock, as after a repair, and fires no signal. Listeners
    // that need the new health must ask for a prediction.
    if (newLevel == details->LastFortificationLevel()) {
        details->SetLastFortificationTime(lastFortificationTime);
        return;
    }
    // The record is changed before the signal fires, so a listener that looks the region up finds
    // the new level.
    details->SetFortificationLevel(newLevel, lastFortificationTime);
    m_signalBus->Fire(FortificationDidChangeSignal{id, details->LastFortificationLevel()});
}

void MapRegionFortificationManager::AdjustFortificationLevel(const std::string& id, int32_t delta)
{
    // Uses the server's current time, so the raised level starts without decay.
    if (const FortificationDetails* details = m_cachedFortificationDetails.TryGet(id))
        SetFortificationLevel(id, details->LastFortificationLevel() + delta, ServerTime::UTCNow());
}

void MapRegionFortificationManager::UpgradeFortification(const std::string& id,
                                                         Callback<void(const FortifyMapRegionResult&)> callback)
{
    const FortificationDetails* details = m_cachedFortificationDetails.TryGet(id);
    if (!details) {
        if (callback)
            callback(UnknownRegion());
        return;
    }
    // Copied before the adjustment below, which overwrites both in the record that details points
    // to.
    const int32_t levelBefore = details->LastFortificationLevel();
    const DateTime timeBefore = details->LastFortificationTime();
    // Raises the level ahead of the reply, so listeners hear of it immediately. For a region at
    // level 4 they are told 5, and told 4 again if the request fails without region details.
    AdjustFortificationLevel(id, 1);
    m_mapRegionService->ChangeRegionFortification(
        id, {this, [this, id, levelBefore, timeBefore, callback](const FortifyMapRegionResult& result) {
                 if (result.Status != Status::Success) {
                     // A reply that carried the region has set the server's level and time already; otherwise the
                     // record goes back to what it was, decay clock and all.
                     if (!result.RegionDetails)
                         SetFortificationLevel(id, levelBefore, timeBefore);
                     LogInfo("Failed to upgrade fortification: {}", Engine::EnumName(result.Status));
                 }
                 if (callback)
                     callback(result);
             }});
}

void MapRegionFortificationManager::RepairFortification(const std::string& id,
                                                        Callback<void(const FortifyMapRegionResult&)> callback)
{
    if (!m_cachedFortificationDetails.contains(id)) {
        if (callback)
            callback(UnknownRegion());
        return;
    }
    // Nothing is changed locally, so there is nothing to undo on failure. The new time reaches the
    // record through OnSignalFired when the region's update arrives.
    m_mapRegionService->ChangeRegionFortification(id, {this, [callback](const FortifyMapRegionResult& result) {
                                                           if (result.Status != Status::Success)
                                                               LogError("Failed to repair fortification: {}",
                                                                        Engine::EnumName(result.Status));
                                                           if (callback)
                                                               callback(result);
                                                       }});
}

} // namespace Tavro
