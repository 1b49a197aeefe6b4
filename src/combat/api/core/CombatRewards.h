#pragma once

#include "inventory/api/rewards/RewardBonus.h"
#include "protocol/Protos.h"
#include "protocol/raid/RaidFwd.h"

#include <optional>
#include <vector>

namespace Tavro {

/// What a fight granted. Only a raid's rewards have bonuses.
struct CombatRewards {
    CombatRewards() = default;
    explicit CombatRewards(const Protos::CombatV2::CombatRewardsV2Proto& proto);
    /// An absent message gives two empty lists.
    explicit CombatRewards(const Protos::Raid::RaidRewardsProto* proto);

    std::vector<Reward> Rewards;
    std::optional<std::vector<RewardBonus>> RewardBonuses;
};

} // namespace Tavro
