/*
 * Converts two kinds of reward message into one struct, passing the loot of both through the same
 * conversion.
 */
#include "combat/api/core/CombatRewards.h"

#include "inventory/api/rewards/LootProtoExtensions.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/raid/Raid.h"

namespace Tavro {

CombatRewards::CombatRewards(const Protos::CombatV2::CombatRewardsV2Proto& proto)
    : Rewards(LootProtoExtensions::GetRewards(proto.Loot.Get()))
{
}

CombatRewards::CombatRewards(const Protos::Raid::RaidRewardsProto* proto)
    : RewardBonuses(std::vector<RewardBonus>())
{
    // RewardBonuses already holds an empty list here, so a missing message differs from a non-raid
    // reward, where it is unset. The loop below also relies on that when it dereferences it.
    if (!proto)
        return;
    Rewards = LootProtoExtensions::GetRewards(proto->Loot.Get());
    for (const auto& bonus : proto->RaidRewardBonuses)
        RewardBonuses->emplace_back(bonus);
}

} // namespace Tavro
