/*
 * Gathers threat from region signals, region details and server answers into two setters, one for
 * a region's threat and one for the player's progress. For a frozen region the setters only hold
 * the value, and lifting the freeze passes it through them again. Progress that reaches its target
 * queues the region, and Tick sends the queue to the region service, whose answer ends in the same
 * setters. Region threat is stored even while the reactive map is off, so that
 * UpdateThreatSettings can announce it when the map is switched on.
 */
#include "map/regions/threat/MapRegionThreatManager.h"

#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/options/GameOptions.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/details/MapRegionDetailsManager.h"
#include "protocol/map/MapObject.h"
#include "signals/MapSignals.h"
#include "signals/SettingsSignals.h"
#include "signals/SignalBus.h"

#include <vector>

namespace Tavro {

void MapRegionThreatManager::Describe(TypeBuilder<MapRegionThreatManager>& type)
{
    type.Inject(&MapRegionThreatManager::m_signalBus)
        .Inject(&MapRegionThreatManager::m_playerAvatarInfo)
        .Inject(&MapRegionThreatManager::m_regionDetailsManager)
        .Inject(&MapRegionThreatManager::m_regionService)
        .Inject(&MapRegionThreatManager::m_gameOptions)
        .Inject(&MapRegionThreatManager::m_featureGate);
}

bool MapRegionThreatManager::IsThreatEnabled() const
{
    return m_gameOptions->CurrentOptions().ReactiveMapEnabled
           && m_featureGate->IsFeatureAvailable(FeatureGate::ReactiveMap);
}

// Empty while the avatar is in no region, so it matches no real region id.
std::string MapRegionThreatManager::CurrentRegionID() const
{
    return m_playerAvatarInfo->CurrentRegionID().value_or(std::string());
}

bool MapRegionThreatManager::TryGetThreatInfo(const std::string& regionID, RegionThreatInfo& info) const
{
    if (!IsThreatEnabled()) {
        info = s_disabledThreatInfo;
        return true;
    }
    // An unknown id also resets the output to a default value, so a caller's earlier value doesn't
    // survive a false result.
    const RegionThreatInfo* stored = m_regionalThreatInfo.TryGet(regionID);
    info = stored ? *stored : RegionThreatInfo();
    return stored != nullptr;
}

bool MapRegionThreatManager::IsRegionThreatFrozen(const std::string& regionID) const
{
    return m_frozenRegionThreatAmendments.contains(regionID);
}

// Freezes aren't counted: one call with false ends them however often true was sent. If 30 and
// then 60 of 100 arrive for a frozen region, only the 60 is announced when the freeze ends.
void MapRegionThreatManager::SetRegionThreatFrozen(const std::string& regionID, bool isFrozen)
{
    if (isFrozen) {
        // Freezing again must not replace the entry, or the values already held would be lost.
        if (!IsRegionThreatFrozen(regionID))
            m_frozenRegionThreatAmendments.insert_or_assign(regionID, ThreatAmendmentInfo{});
        return;
    }
    const ThreatAmendmentInfo* held = m_frozenRegionThreatAmendments.TryGet(regionID);
    if (!held)
        return;
    // Copied because erasing the entry leaves the pointer dangling.
    const ThreatAmendmentInfo amendment = *held;
    // Erased before the values are announced, so that anything a listener sets in response is
    // stored rather than held in an entry about to vanish.
    m_frozenRegionThreatAmendments.erase(regionID);
    if (amendment.RegionInfo)
        SetRegionThreatInfo(regionID, *amendment.RegionInfo, false);
    if (amendment.PlayerInfo)
        SetRegionPlayerThreatInfo(regionID, *amendment.PlayerInfo, false);
}

void MapRegionThreatManager::Initialize()
{
    // Gives the neutral value to listeners that read the current threat before any signal has
    // arrived.
    if (!IsThreatEnabled())
        m_currentRegionThreatInfo = s_disabledThreatInfo;
}

void MapRegionThreatManager::Tick()
{
    // Regions queued while the map is off stay in the set until it is on again.
    if (!IsThreatEnabled() || m_pendingRegionThreatUpdates.empty())
        return;
    // The queue is emptied before sending, so a region queued during the loop waits for the next
    // tick and the loop's own set doesn't change. Being a set, it sends one request for a region
    // queued several times.
    const std::set<std::string> pending = std::move(m_pendingRegionThreatUpdates);
    m_pendingRegionThreatUpdates.clear();
    for (const std::string& regionID : pending)
        UpdateRegionThreat(regionID, {});
}

void MapRegionThreatManager::UpdateCurrentRegionThreat(Callback<void(const UpdateRegionalThreatResult&)> callback)
{
    UpdateRegionThreat(CurrentRegionID(), std::move(callback));
}

void MapRegionThreatManager::UpdateRegionThreat(const std::string& regionID,
                                                Callback<void(const UpdateRegionalThreatResult&)> callback)
{
    if (!IsThreatEnabled())
        return;
    m_regionService->UpdateRegionalThreat(
        regionID, {this, [this, callback](const UpdateRegionalThreatResult& result) {
                       // A failed or empty answer changes no threat, but the callback below still
                       // hears of it.
                       if (result.DidSucceed() && result.ResultProto && result.ResultProto->ClientMapObject) {
                           const auto proto =
                               ClientMapObjectExtensions::ToClientMapObjectProto(*result.ResultProto->ClientMapObject);
                           SetRegionThreatInfo(&proto);
                           SetRegionPlayerThreatInfo(result.RegionID().value_or(std::string()),
                                                     result.RegionDetails().PlayerThreatInfo, true);
                       }
                       // Called after the setters, so the caller can already read the new threat,
                       // unless the region is frozen.
                       if (callback)
                           callback(result);
                   }});
}

void MapRegionThreatManager::SetRegionThreatInfo(const Corvane::SharedProtos::Map::ClientMapObjectProto* proto)
{
    // A map object that isn't a game region carries no threat and is skipped.
    if (!proto || !proto->GameRegion())
        return;
    SetRegionThreatInfo(proto->Id, RegionThreatInfo(proto->GameRegion().Get()), true);
}

// The region's signal is fired even for an unchanged value, the current region's only for a
// changed one. The flag is false only when a freeze ends, so that the held value gets through.
void MapRegionThreatManager::SetRegionThreatInfo(const std::string& regionID, RegionThreatInfo info,
                                                 bool ignoreWhenFrozen)
{
    if (ignoreWhenFrozen) {
        if (ThreatAmendmentInfo* held = m_frozenRegionThreatAmendments.TryGet(regionID)) {
            held->RegionInfo = info;
            return;
        }
    }
    m_regionalThreatInfo.insert_or_assign(regionID, info);
    if (!IsThreatEnabled())
        return;
    m_signalBus->Fire(MapRegionThreatDidUpdateSignal{regionID, info});
    if (regionID == CurrentRegionID() && info != m_currentRegionThreatInfo) {
        // Set before firing, so a listener that asks for the current threat gets the value it is
        // being told of.
        m_currentRegionThreatInfo = info;
        m_signalBus->Fire(CurrentRegionThreatDidUpdateSignal{regionID, info});
    }
}

// Progress is kept for the current region alone; for others it only decides whether to queue them.
// 10 of 10 queues the region, 9 of 10 doesn't.
void MapRegionThreatManager::SetRegionPlayerThreatInfo(const std::string& regionID, RegionThreatInfo info,
                                                       bool ignoreWhenFrozen)
{
    // Held progress returns before the target is tested, so a frozen region asks for no
    // recomputation until the freeze ends.
    if (ignoreWhenFrozen) {
        if (ThreatAmendmentInfo* held = m_frozenRegionThreatAmendments.TryGet(regionID)) {
            held->PlayerInfo = info;
            return;
        }
    }
    // A region without a target, read 0 of 0, has nothing to reach.
    if (info.MaxThreat > 0 && info.Threat >= info.MaxThreat)
        m_pendingRegionThreatUpdates.insert(regionID);
    if (regionID == CurrentRegionID() && info != m_currentRegionPlayerThreatInfo) {
        m_currentRegionPlayerThreatInfo = info;
        m_signalBus->Fire(CurrentRegionPlayerThreatDidUpdateSignal{info});
    }
}

void MapRegionThreatManager::OnSignalFired(const MapRegionWillUpdateSignal& signal)
{
    if (!signal.Proto)
        return;
    if (signal.UpdateType == MapRegionUpdateType::Added || signal.UpdateType == MapRegionUpdateType::Updated) {
        SetRegionThreatInfo(signal.Proto.get());
        return;
    }
    // Held values go with the region; otherwise ending the freeze later would store a removed
    // region again.
    if (signal.UpdateType == MapRegionUpdateType::Removed) {
        m_regionalThreatInfo.erase(signal.Proto->Id);
        m_frozenRegionThreatAmendments.erase(signal.Proto->Id);
    }
}

void MapRegionThreatManager::OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal)
{
    if (!IsThreatEnabled())
        return;
    // Announced even if equal to the last region's threat. A frozen region gives its stored
    // threat, not the held one, and an unknown region announces nothing until its threat is set.
    RegionThreatInfo info;
    if (TryGetThreatInfo(signal.RegionID, info)) {
        m_currentRegionThreatInfo = info;
        m_signalBus->Fire(CurrentRegionThreatDidUpdateSignal{signal.RegionID, info});
    }
    // Copied for the answer, which may come after the signal is gone. If the avatar has walked on
    // by then, the setter's comparison keeps the late progress from replacing that of the new
    // region.
    const std::string regionID = signal.RegionID;
    m_regionDetailsManager->GetRegionDetails(regionID, {this, [this, regionID](const GetRegionDetailsResult& result) {
                                                            if (result.DidSucceed() && result.Details)
                                                                SetRegionPlayerThreatInfo(
                                                                    regionID, result.Details->PlayerThreatInfo, true);
                                                        }});
}

void MapRegionThreatManager::OnSignalFired(const MapRegionDetailsDidUpdateSignal& signal)
{
    if (!IsThreatEnabled())
        return;
    SetRegionPlayerThreatInfo(signal.RegionDetails.RegionID, signal.RegionDetails.PlayerThreatInfo, true);
}

void MapRegionThreatManager::OnSignalFired(const ReactiveMapSettingDidToggleSignal& /*signal*/)
{
    UpdateThreatSettings();
}

void MapRegionThreatManager::OnSignalFired(const GlobalFeatureGateSettingsDidUpdateSignal& /*signal*/)
{
    UpdateThreatSettings();
}

// Both switches end here, and IsThreatEnabled is read afresh, so either may be the one that
// changed. Switched off, a region stored at 80 of 100 is announced as 50 of 100; switched on
// again, as 80 of 100.
void MapRegionThreatManager::UpdateThreatSettings()
{
    const std::string current = CurrentRegionID();
    // Copied: a listener may change the store while it hears of it.
    std::vector<std::pair<std::string, RegionThreatInfo>> stored(m_regionalThreatInfo.begin(),
                                                                 m_regionalThreatInfo.end());
    if (IsThreatEnabled()) {
        RegionThreatInfo info;
        if (TryGetThreatInfo(current, info)) {
            m_currentRegionThreatInfo = info;
            m_signalBus->Fire(CurrentRegionThreatDidUpdateSignal{current, info});
        }
        for (const auto& [regionID, regionInfo] : stored)
            m_signalBus->Fire(MapRegionThreatDidUpdateSignal{regionID, regionInfo});
        return;
    }
    m_currentRegionThreatInfo = s_disabledThreatInfo;
    m_signalBus->Fire(CurrentRegionThreatDidUpdateSignal{current, s_disabledThreatInfo});
    // Only the announcement is neutral; the stored values stay for the next time the map is
    // switched on.
    for (const auto& [regionID, regionInfo] : stored)
        m_signalBus->Fire(MapRegionThreatDidUpdateSignal{regionID, s_disabledThreatInfo});
}

} // namespace Tavro
