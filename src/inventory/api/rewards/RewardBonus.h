#pragma once

#include "inventory/api/rewards/Reward.h"
#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2Fwd.h"

#include <string>
#include <vector>

namespace Tavro {

/// An extra share of a raid's rewards, earned for one reason, with its loot.
struct RewardBonus {
    RewardBonus() = default;
    explicit RewardBonus(const Protos::CombatV2::CombatRewardBonusProto& proto);

    Protos::CombatV2::CombatRewardBonusType RewardBonusType{};
    int32_t TierLevel = 0;
    std::string StringTemplateNameID;
    std::vector<Reward> Rewards;
};

} // namespace Tavro
