/*
 * Builds a reward bonus from its combat message, copying the type, tier and name id and turning
 * the loot into Reward values through LootProtoExtensions.
 */
#include "inventory/api/rewards/RewardBonus.h"

#include "inventory/api/rewards/LootProtoExtensions.h"
#include "protocol/combatv2/CombatV2.h"

namespace Tavro {

RewardBonus::RewardBonus(const Protos::CombatV2::CombatRewardBonusProto& proto)
    : RewardBonusType(proto.RewardBonusType)
    , TierLevel(proto.TierLevel)
    , StringTemplateNameID(proto.StringTemplateNameId)
    , Rewards(LootProtoExtensions::GetRewards(proto.Loot.Get()))
{
}

} // namespace Tavro
