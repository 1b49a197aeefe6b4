/*
 * Converts loot and level-up messages into reward lists. The overloads share ToReward for single
 * items, and ProgressionRewards calls back into GetRewards for its own level's loot.
 */
#include "inventory/api/rewards/LootProtoExtensions.h"

namespace Tavro {

ProgressionRewards::ProgressionRewards(const Corvane::SharedProtos::Common::LevelUpRewardsProto* proto)
{
    // An absent message leaves the members at their defaults.
    if (!proto)
        return;
    Rewards = LootProtoExtensions::GetRewards(proto->Rewards.Get());
    Level = proto->Level;
    TrackType = proto->Track;
}

std::vector<Reward> LootProtoExtensions::GetRewards(const LootProto* loot)
{
    std::vector<Reward> rewards;
    GetRewards(loot, rewards);
    return rewards;
}

void LootProtoExtensions::GetRewards(const LootProto* loot, std::vector<Reward>& rewards)
{
    if (!loot)
        return;
    // Old contents are replaced, not appended to, so a reused list holds just this loot.
    rewards.clear();
    rewards.reserve(loot->LootItem.size());
    for (const auto& item : loot->LootItem)
        rewards.push_back(ToReward(item));
}

std::vector<Reward> LootProtoExtensions::GetRewards(const std::vector<LevelUpRewardsProto>& levels)
{
    std::vector<Reward> rewards;
    for (const LevelUpRewardsProto& level : levels) {
        // A level without rewards adds nothing: levels with 2, 0 and 1 items give 3 rewards.
        for (const auto& item : level.Rewards.OrDefault().LootItem)
            rewards.push_back(ToReward(item));
    }
    return rewards;
}

std::vector<ProgressionRewards>
LootProtoExtensions::GetProgressionRewards(const std::vector<LevelUpRewardsProto>* levels)
{
    std::vector<ProgressionRewards> progression;
    if (!levels)
        return progression;
    // Levels without loot keep their entry here, so entries match the input by index.
    for (const LevelUpRewardsProto& level : *levels)
        progression.emplace_back(&level);
    return progression;
}

} // namespace Tavro
