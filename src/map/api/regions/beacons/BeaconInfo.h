#pragma once

#include "engine/base/DateTime.h"
#include "inventory/api/rewards/Reward.h"
#include "map/api/regions/spawner/MapRegionObjectInfo.h"
#include "map/tiles/kit/LatLng.h"
#include "protocol/beacon/Beacon.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

/// A beacon that the player has placed, as the server last reported it. Rebuilt with every report, never changed.
class BeaconInfo {
public:
    BeaconInfo() = default;
    explicit BeaconInfo(Corvane::SharedProtos::Beacon::BeaconProto proto);

    const Corvane::SharedProtos::Beacon::BeaconProto& Proto() const { return m_proto; }
    int64_t BeaconID() const { return m_proto.BeaconId; }
    Corvane::SharedProtos::Beacon::Beacon Beacon() const { return m_proto.Beacon; }
    const std::string& RegionID() const { return m_proto.GameRegionId; }
    VeltrixLabs::Client::LatLng RegionCenter() const;
    Corvane::SharedProtos::Beacon::BeaconRewardType RewardType() const { return m_proto.BeaconRewardType; }
    /// One per loot item, in order.
    const std::vector<Reward>& Rewards() const { return m_rewards; }
    DateTime StartTime() const { return m_startTime; }
    DateTime EndTime() const { return m_endTime; }
    /// None while the loot has never been collected.
    std::optional<DateTime> LootCollectedTime() const { return m_lootCollectedTime; }

    /// By the server's clock; the end itself is still within.
    bool IsActive() const;
    bool IsActiveAt(DateTime serverNow) const { return m_startTime < serverNow && serverNow <= m_endTime; }
    /// Loot can be collected from an expired beacon too.
    bool CanCollectRewards() const { return !m_rewards.empty(); }

    // As an object that the region spawner puts on the map.
    bool IsSpawnValid() const { return IsActive(); }
    VeltrixLabs::Client::LatLng SpawnLocation() const { return RegionCenter(); }
    /// Two reports of one beacon replace each other.
    MapRegionObjectKey ObjectKey() const { return {m_proto.BeaconId, 0}; }

private:
    Corvane::SharedProtos::Beacon::BeaconProto m_proto;
    std::vector<Reward> m_rewards;
    DateTime m_startTime;
    DateTime m_endTime;
    std::optional<DateTime> m_lootCollectedTime;
};

} // namespace Tavro
