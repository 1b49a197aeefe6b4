#pragma once

#include "account/api/progression/ProgressionReward.h"
#include "engine/object/Callback.h"
#include "inventory/api/rewards/Reward.h"
#include "missions/api/MissionDetails.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tavro {

/// Everything a loot box and the screens after it show of one grant, and what runs when it is over.
struct LootBoxViewControllerOptions {
    LootBoxViewControllerOptions() = default;
    /// One group of the given kind, holding these rewards.
    LootBoxViewControllerOptions(const std::vector<Reward>& rewards, Tavro::LootBoxID lootBoxID,
                                 Callback<> completeCallback, std::optional<Tavro::MissionDetails> missionDetails,
                                 LootBoxRewardType rewardType);
    LootBoxViewControllerOptions(const std::vector<Reward>& rewards, std::vector<ProgressionReward> progressionRewards,
                                 Tavro::LootBoxID lootBoxID, Callback<> completeCallback,
                                 std::optional<Tavro::MissionDetails> missionDetails, LootBoxRewardType rewardType);
    LootBoxViewControllerOptions(std::shared_ptr<std::vector<LootBoxRewards>> rewards,
                                 std::vector<ProgressionReward> progressionRewards, Tavro::LootBoxID lootBoxID,
                                 Callback<> completeCallback, std::optional<Tavro::MissionDetails> missionDetails);

    /// Shared: the sequencer appends to the groups that the caller handed it.
    std::shared_ptr<std::vector<LootBoxRewards>> Rewards;
    std::vector<ProgressionReward> ProgressionRewards;
    Tavro::LootBoxID LootBoxID;
    Callback<> CompleteCallback;
    std::optional<Tavro::MissionDetails> MissionDetails;
};

} // namespace Tavro
