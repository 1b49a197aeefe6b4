/*
 * Builds the options of a grant from either a flat list of rewards or ready-made groups. The
 * shortest constructor forwards to the second, which wraps the list in a single group; the third
 * takes over the groups as they are.
 */
#include "widgets/lootbox/LootBoxViewControllerOptions.h"

namespace Tavro {

// Passes an empty list of progression rewards and leaves the grouping to the next constructor.
LootBoxViewControllerOptions::LootBoxViewControllerOptions(const std::vector<Reward>& rewards,
                                                           Tavro::LootBoxID lootBoxID, Callback<> completeCallback,
                                                           std::optional<Tavro::MissionDetails> missionDetails,
                                                           LootBoxRewardType rewardType)
    : LootBoxViewControllerOptions(rewards, {}, lootBoxID, std::move(completeCallback), missionDetails, rewardType)
{
}

// Three rewards become one group of three, and an empty list still becomes one empty group, so
// Rewards is not null here. The vector of groups is new, but copies of these options share it, so
// a group appended through one copy shows in the others.
LootBoxViewControllerOptions::LootBoxViewControllerOptions(const std::vector<Reward>& rewards,
                                                           std::vector<ProgressionReward> progressionRewards,
                                                           Tavro::LootBoxID lootBoxID, Callback<> completeCallback,
                                                           std::optional<Tavro::MissionDetails> missionDetails,
                                                           LootBoxRewardType rewardType)
    : Rewards(std::make_shared<std::vector<LootBoxRewards>>(1, LootBoxRewards(rewardType, rewards)))
    , ProgressionRewards(std::move(progressionRewards))
    , LootBoxID(lootBoxID)
    , CompleteCallback(std::move(completeCallback))
    , MissionDetails(missionDetails)
{
}

// Keeps the caller's pointer and does not copy the groups, so both sides see later changes. A null
// pointer is stored as it is; a reader must test it, as the view controller's Prepare does.
LootBoxViewControllerOptions::LootBoxViewControllerOptions(std::shared_ptr<std::vector<LootBoxRewards>> rewards,
                                                           std::vector<ProgressionReward> progressionRewards,
                                                           Tavro::LootBoxID lootBoxID, Callback<> completeCallback,
                                                           std::optional<Tavro::MissionDetails> missionDetails)
    : Rewards(std::move(rewards))
    , ProgressionRewards(std::move(progressionRewards))
    , LootBoxID(lootBoxID)
    , CompleteCallback(std::move(completeCallback))
    , MissionDetails(missionDetails)
{
}

} // namespace Tavro
