#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Ref.h"
#include "map/api/regions/RegionState.h"
#include "protocol/map/MapObjectFwd.h"
#include "signals/ISignalListener.h"

#include <string>

namespace Tavro {

class IBeaconMapObjectManager;
class IGlobalGameFeatureGateSettings;
class IMapRegionService;
class IPlayerAvatarInfo;
class IPlayerManager;
class SignalBus;
struct MapRegionWillUpdateSignal;
struct PlayerAvatarDidEnterRegionSignal;
struct PlayerMapPatrolInfoDidUpdateSignal;

namespace ClientGameRegionMapObjectProtoExtensions {
/// The state of the same number as the region's visibility; None for a number out of range.
RegionState GetRegionState(const Corvane::SharedProtos::Map::ClientGameRegionMapObjectProto* region);
} // namespace ClientGameRegionMapObjectProtoExtensions

/// The last known state of every region the map holds. It announces each change, and reveals and claims regions
/// as the player walks: at once for a visited region while beacons are off, on entering a covered region (or any,
/// on patrol) while they are on.
class RegionStateManager final : public ISignalListener<MapRegionWillUpdateSignal>,
                                 public ISignalListener<PlayerAvatarDidEnterRegionSignal>,
                                 public ISignalListener<PlayerMapPatrolInfoDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<RegionStateManager>& type);

    /// False and None for an empty or unknown id.
    bool TryGetRegionState(const std::string& regionID, RegionState& state) const;
    void SetRegionState(const std::string& regionID, RegionState desiredState);

    void OnSignalFired(const MapRegionWillUpdateSignal& signal) override;
    void OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal) override;
    void OnSignalFired(const PlayerMapPatrolInfoDidUpdateSignal& signal) override;

private:
    bool AreBeaconsOn() const;
    bool IsAnyBeaconActiveInRegion(const std::string& regionID) const;
    void RevealForPatrol(const std::string& regionID);

    OrderedMap<std::string, RegionState> m_stateCache;
    Ref<SignalBus> m_signalBus;
    Ref<IMapRegionService> m_regionService;
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
    Ref<IPlayerManager> m_playerManager;
    Ref<IBeaconMapObjectManager> m_beaconsObjectManager;
    Ref<IPlayerAvatarInfo> m_avatarInfo;
};

} // namespace Tavro
