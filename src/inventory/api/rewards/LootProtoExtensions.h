#pragma once

#include "account/api/progression/ProgressionRewards.h"

namespace Tavro {

/// Turns granted loot into rewards. Nothing is merged, sorted or dropped.
struct LootProtoExtensions {
    using LootProto = Corvane::SharedProtos::Common::LootProto;
    using LevelUpRewardsProto = Corvane::SharedProtos::Common::LevelUpRewardsProto;

    /// One reward for each loot item, in order; none for an absent message.
    static std::vector<Reward> GetRewards(const LootProto* loot);
    static std::vector<Reward> ToRewards(const LootProto* loot) { return GetRewards(loot); }
    static std::vector<Reward> ToRewardsList(const LootProto* loot) { return GetRewards(loot); }
    /// Refills the list; an absent message leaves it as it was.
    static void GetRewards(const LootProto* loot, std::vector<Reward>& rewards);
    static Reward ToReward(const Corvane::SharedProtos::Common::LootItemProto& item) { return Reward(item); }
    /// Every level's rewards in one list, the first level's first.
    static std::vector<Reward> GetRewards(const std::vector<LevelUpRewardsProto>& levels);
    static std::vector<ProgressionRewards> GetProgressionRewards(const std::vector<LevelUpRewardsProto>* levels);
    static std::vector<ProgressionRewards> ToProgressionRewards(const std::vector<LevelUpRewardsProto>* levels)
    {
        return GetProgressionRewards(levels);
    }
};

} // namespace Tavro
