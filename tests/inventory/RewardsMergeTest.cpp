/*
 * Checks how the rewards screen merges equal rewards within a group before showing them. The
 * helpers build groups, Merge runs them through the static function with a filter, and the tests
 * look at the order, the sums and the caller's own rewards, which must not change.
 */
#include "inventory/rewards/RewardsViewController.h"

#include <gtest/gtest.h>

namespace Tavro {

namespace {

using Protos::Common::LootItemProto;

Reward Item(int32_t type, int32_t amount)
{
    return Reward(Protos::Item::ItemType(type), amount);
}

Reward Quorite(int32_t amount)
{
    LootItemProto item{.Count = amount};
    item.SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
    return Reward(item);
}

// The predicate says which rewards to keep; here it drops the XP track rewards.
std::vector<LootBoxRewards> Merge(const std::vector<LootBoxRewards>& groups)
{
    return RewardsViewController::MergeRewards(
        groups, [](const Reward& reward) { return reward.Type() != Reward::Case::XpTrack; });
}

TEST(RewardsMergeTest, EqualRewardsBecomeOneInKindOrderAndTheCallersAmountsStay)
{
    const Reward two = Item(5, 2);
    const Reward three = Item(5, 3);
    const std::vector<LootBoxRewards> groups{LootBoxRewards(
        LootBoxRewardType::Map,
        {Quorite(40), two, Reward(10, Reward::Track::PLAYER_PROGRESSION_TRACK_DEFAULT), three, Item(6, 1)})};

    const auto merged = Merge(groups);
    ASSERT_EQ(merged.size(), 1u);
    const std::vector<Reward>& shown = merged.front().Rewards;
    ASSERT_EQ(shown.size(), 3u);
    // The amount 0 doesn't matter, as equality ignores amounts; the next line checks the sum, 2 +
    // 3 = 5. Quorite came first in the input but is shown after the items.
    EXPECT_EQ(shown[0], Item(5, 0));
    EXPECT_EQ(shown[0].Amount(), 5);
    EXPECT_EQ(shown[1], Item(6, 0));
    EXPECT_EQ(shown[2].Type(), Reward::Case::Quorite);
    // The sums are the screen's own: the grant that the caller keeps still says 2 and 3.
    EXPECT_EQ(two.Amount(), 2);
    EXPECT_EQ(three.Amount(), 3);
}

// Merging never crosses groups, so item 5 keeps an amount of 1 in the second group. In the first,
// adding 9 to INT32_MAX would overflow, so the sum stays at the maximum. The empty group keeps its
// place.
TEST(RewardsMergeTest, GroupsKeepTheirKindsAndSumsStopAtTheLargestCount)
{
    const std::vector<LootBoxRewards> groups{LootBoxRewards(LootBoxRewardType::Map, {Item(5, INT32_MAX), Item(5, 9)}),
                                             LootBoxRewards(LootBoxRewardType::PlayerLevelUp, {Item(5, 1)}),
                                             LootBoxRewards(LootBoxRewardType::Gift, {})};
    const auto merged = Merge(groups);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].Rewards.front().Amount(), INT32_MAX);
    EXPECT_EQ(merged[1].LootBoxRewardType, LootBoxRewardType::PlayerLevelUp);
    EXPECT_EQ(merged[1].Rewards.front().Amount(), 1);
    EXPECT_TRUE(merged[2].Rewards.empty());
}

} // namespace

} // namespace Tavro
