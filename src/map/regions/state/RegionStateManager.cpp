/*
 * Caches the state of each region the map reports and announces changes as signals. Map updates
 * feed the cache; replies to reveal and claim requests do not write to it. With beacons on,
 * entering a region or switching a patrol on can send a reveal. With beacons off, a region that
 * becomes visited is revealed and claimed in one go.
 */
#include "map/regions/state/RegionStateManager.h"

#include "account/api/player/IPlayerManager.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/rewards/Reward.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/regions/beacons/IBeaconMapObjectManager.h"
#include "map/api/regions/beacons/IPlayerMapPatrolInfo.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/service/MapRegionService.h"
#include "map/regions/state/MapRegionDidRevealSignal.h"
#include "map/regions/state/RegionStateSignals.h"
#include "protocol/map/MapObject.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

RegionState
ClientGameRegionMapObjectProtoExtensions::GetRegionState(const Protos::Map::ClientGameRegionMapObjectProto* region)
{
    // A missing region counts as 0. A number below 0 or above Claimed gives None, so -1 never
    // becomes an undefined state. This relies on Claimed staying the highest value.
    const auto number = region ? static_cast<int32_t>(region->RegionVisibility) : 0;
    return number >= 0 && number <= static_cast<int32_t>(RegionState::Claimed) ? static_cast<RegionState>(number)
                                                                               : RegionState::None;
}

void RegionStateManager::Describe(TypeBuilder<RegionStateManager>& type)
{
    type.Inject(&RegionStateManager::m_signalBus)
        .Inject(&RegionStateManager::m_regionService)
        .Inject(&RegionStateManager::m_featureGateSettings)
        .Inject(&RegionStateManager::m_playerManager)
        // The beacons on the map are a feature of their own; without them no region holds an active beacon.
        .Inject(&RegionStateManager::m_beaconsObjectManager, Optional)
        .Inject(&RegionStateManager::m_avatarInfo);
}

bool RegionStateManager::TryGetRegionState(const std::string& regionID, RegionState& state) const
{
    // An empty ID counts as unknown. The state is written even on a miss, so only the return value
    // tells a cached None from a region not known.
    const RegionState* cached = regionID.empty() ? nullptr : m_stateCache.TryGet(regionID);
    state = cached ? *cached : RegionState::None;
    return cached != nullptr;
}

void RegionStateManager::SetRegionState(const std::string& regionID, RegionState desiredState)
{
    RegionState previous = RegionState::None;
    // Only a repeat of the cached state stops here, which keeps repeated updates of a visited
    // region from sending the requests again. A region's first report passes even if it is None.
    if (TryGetRegionState(regionID, previous) && previous == desiredState)
        return;
    // Stored before anything is fired, so a listener that asks for the state already gets the new
    // one.
    m_stateCache.insert_or_assign(regionID, desiredState);
    // With beacons off, Visited is cached but not announced: going from Covered through Visited to
    // Claimed fires one signal, with Visited as the previous state.
    if (desiredState != RegionState::Visited || AreBeaconsOn()) {
        m_signalBus->Fire(MapRegionStateDidChangeSignal{regionID, desiredState, previous});
        return;
    }
    // Beacons off: a visited region is revealed and claimed at once; the claimed region's report follows.
    m_regionService->RevealAndClaimRegion(regionID,
                                          {this,
                                           [this, regionID](const RevealRegionResult& result) {
                                               // The lambda holds its own copy of the ID, as the
                                               // caller's reference may be gone when the reply
                                               // comes. A failed reveal fires nothing.
                                               if (result.DidSucceed())
                                                   m_signalBus->Fire(
                                                       MapRegionDidRevealSignal{regionID, result.Rewards});
                                           }},
                                          {this, [this, regionID](const ClaimRegionResult& result) {
                                               // Every claim's end is announced; a refused one has no rewards.
                                               m_signalBus->Fire(MapRegionDidClaimSignal{regionID, result.Rewards});
                                           }});
}

void RegionStateManager::OnSignalFired(const MapRegionWillUpdateSignal& signal)
{
    if (!signal.Proto)
        return;
    if (signal.UpdateType == MapRegionUpdateType::Added || signal.UpdateType == MapRegionUpdateType::Updated) {
        SetRegionState(signal.Proto->Id,
                       ClientGameRegionMapObjectProtoExtensions::GetRegionState(signal.Proto->GameRegion().Get()));
        return;
    }
    // Any other update type drops the state without a signal. If the region comes back, it counts
    // as new, with None as its previous state.
    m_stateCache.erase(signal.Proto->Id);
}

void RegionStateManager::OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal)
{
    if (!AreBeaconsOn())
        return;
    RegionState state = RegionState::None;
    const bool isCovered = TryGetRegionState(signal.RegionID, state) && state == RegionState::Covered;
    const auto patrol = m_playerManager->PatrolInfo();
    // An active beacon holds back only the patrol's reveal; a covered region is revealed
    // regardless. A patrolling player sends one for a claimed region too, if it has no active
    // beacon.
    const bool isPatrolling = patrol && patrol->IsPatrolEnabled() && !IsAnyBeaconActiveInRegion(signal.RegionID);
    if (isCovered || isPatrolling)
        RevealForPatrol(signal.RegionID);
}

void RegionStateManager::OnSignalFired(const PlayerMapPatrolInfoDidUpdateSignal& signal)
{
    if (!AreBeaconsOn() || !signal.PatrolInfo)
        return;
    const bool isEnabled = signal.PatrolInfo->IsPatrolEnabled();
    const auto& regionID = m_avatarInfo->CurrentRegionID();
    // Only switching the patrol on goes further. The avatar already stands in its region, so no
    // enter signal would cover it.
    if (!signal.WasEnableToggled() || !isEnabled || !regionID || regionID->empty())
        return;
    if (!IsAnyBeaconActiveInRegion(*regionID))
        m_regionService->RevealRegion(*regionID, {});
}

void RegionStateManager::RevealForPatrol(const std::string& regionID)
{
    m_regionService->RevealRegion(regionID, {this, [this](const RevealRegionResult& result) {
                                                 // A result without a patrol leaves the player's
                                                 // patrol info as it was.
                                                 if (const auto patrol = result.PlayerPatrol())
                                                     m_playerManager->SetPatrolInfo(*patrol);
                                             }});
}

bool RegionStateManager::AreBeaconsOn() const
{
    // The gate is asked on each call, so a change counts from the next signal on.
    return m_featureGateSettings->IsFeatureAvailable(FeatureGate::Beacons);
}

bool RegionStateManager::IsAnyBeaconActiveInRegion(const std::string& regionID) const
{
    return m_beaconsObjectManager && m_beaconsObjectManager->IsAnyBeaconActiveInRegion(regionID);
}

} // namespace Tavro
