/*
 * Checks the value type for rewards and the types that group them for a loot box. Rewards are
 * built from loot messages through small helpers, then compared, split into XP gains or named with
 * the fixture's templates. Equality ignores the amount, and holders of one shared message see each
 * other's changes, so code that alters an amount has to work on a copy.
 */
#include "inventory/api/rewards/Reward.h"
#include "characters/api/mods/CharacterModItem.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "social/api/gifting/GiftItem.h"
#include "tests/inventory/LocalizedTest.h"
#include "tests/support/RewardTemplates.h"
#include "widgets/lootbox/LootBoxViewControllerOptions.h"

namespace Tavro {

namespace {

using Protos::Common::LootItemProto;
using Track = Protos::Player::PlayerProgressionTrackType;
using Boost = Protos::Player::XpBoostType;
using Currency = Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency;

// A track beyond the player's own. It becomes the robot's only through the template that the
// fixture registers, which ties track 101 to character 3.
constexpr auto ROBOT_TRACK = Track(101);
constexpr auto ROBOT = Protos::Common::Character(3);

Reward Boosted(int32_t amount, Track track, Boost boost)
{
    LootItemProto item{.Count = amount};
    item.SetXpBoostLoot({.XpTrack = track, .XpBoostType = boost});
    return Reward(item);
}

// Builds a reward of any kind from a pointer to the message's setter, for example SetQuorite with
// its type. The setter chooses the union's case, and the count is 1 unless given.
template <class Setter, class Value>
Reward Of(Setter setter, Value value, int32_t count = 1)
{
    LootItemProto item{.Count = count};
    (item.*setter)(value);
    return Reward(item);
}

// Names of robot rewards take two lookups: the track leads to the character through the player
// template, and the character to its display name through the contacts.
class RewardTest : public LocalizedTest {
protected:
    RewardTest()
    {
        Protos::Settings::PlayerProgressionTemplateProto robot{.TrackType = ROBOT_TRACK};
        robot.SetCharacter(ROBOT);
        m_templates.m_player.SetRequiredXP(robot);
        m_templates.m_contacts.AddOrUpdate({.Character = ROBOT, .DisplayName = "ID_ROBOT_NAME"});
    }

    std::string Name(const Reward& reward) { return reward.GetRewardName(m_templates); }

    RewardTemplates m_templates;
};

TEST_F(RewardTest, EqualRewardsAreOfOneThingWhateverTheirAmounts)
{
    const Reward three(Protos::Item::ItemType(5), 3);
    const Reward five(Protos::Item::ItemType(5), 5);
    const Reward other(Protos::Item::ItemType(6), 3);
    // Rewards of item type 5 with amounts 3 and 5 are equal and must therefore have the same hash,
    // or a hash map would keep them apart.
    EXPECT_EQ(three, five);
    EXPECT_EQ(three.GetHashCode(), five.GetHashCode());
    EXPECT_NE(three, other);
    EXPECT_EQ(three.Amount(), 3); // The hash leaves the amount as it was.
    EXPECT_EQ(Reward(), Reward());
    EXPECT_NE(Reward(), three);
    EXPECT_EQ(Reward().GetHashCode(), 0);

    // Equal by content, not by hash: a Quorite reward and an item reward whose hashes collide stay two rewards.
    const Reward quorite = Of(&LootItemProto::SetQuorite, Protos::Common::QuoriteType(13));
    const Reward item(Protos::Item::ItemType(5), 1);
    ASSERT_EQ(quorite.GetHashCode(), item.GetHashCode());
    EXPECT_NE(quorite, item);
}

// Both rewards made from the shared pointer hold the same message, so setting 7 through the first
// shows in the second. Copy() makes a message of its own and stays at 2.
TEST_F(RewardTest, AmountsAreSharedByHoldersOfOneMessageButNotByACopy)
{
    const auto message = std::make_shared<LootItemProto>(LootItemProto{.Count = 2});
    message->SetRereviv(true);
    Reward first(message);
    const Reward second(message);
    const Reward copy = first.Copy();
    first.SetAmount(7);
    EXPECT_EQ(second.Amount(), 7);
    EXPECT_EQ(copy.Amount(), 2);

    // A reward without a message ignores the new amount and keeps reading 0. It counts as valid,
    // whereas one whose message has no case set does not.
    Reward none;
    none.SetAmount(4);
    EXPECT_EQ(none.Amount(), 0);
    EXPECT_TRUE(none.IsValid());
    EXPECT_FALSE(Reward(LootItemProto{}).IsValid());
}

// A gain must land in exactly one of six places, chosen by the track and the boost type. For
// example, 10 XP with a social boost on the robot track gives {0, 0, 0, 0, 10, 0}. An unset track
// or boost type gives six zeros, though the reward still counts as XP.
TEST_F(RewardTest, XpSplitsIntoBaseBoostAndSocialForThePlayerAndRobots)
{
    struct Row {
        Reward reward;
        std::array<int32_t, 6> gains; // base, social, boost; robot base, social, boost
    };
    const Track player = Track::PLAYER_PROGRESSION_TRACK_DEFAULT;
    const Row rows[] = {
        {Reward(10, player), {10, 0, 0, 0, 0, 0}},
        {Reward(10, ROBOT_TRACK), {0, 0, 0, 10, 0, 0}},
        {Reward(10, Track::PLAYER_PROGRESSION_TRACK_UNSET), {0, 0, 0, 0, 0, 0}},
        {Boosted(10, player, Boost::XP_BOOST_TYPE_ACCELERATOR_SOCIAL), {0, 10, 0, 0, 0, 0}},
        {Boosted(10, player, Boost::XP_BOOST_TYPE_ACCELERATOR_2), {0, 0, 10, 0, 0, 0}},
        {Boosted(10, player, Boost::XP_BOOST_TYPE_UNSET), {0, 0, 0, 0, 0, 0}},
        {Boosted(10, ROBOT_TRACK, Boost::XP_BOOST_TYPE_ACCELERATOR_SOCIAL), {0, 0, 0, 0, 10, 0}},
        {Boosted(10, ROBOT_TRACK, Boost::XP_BOOST_TYPE_ACCELERATOR_1), {0, 0, 0, 0, 0, 10}},
    };
    for (const Row& row : rows) {
        const Reward& r = row.reward;
        // The getters are called in the order of the columns in Row; swapping two of them would
        // make the table check the wrong gain.
        const std::array<int32_t, 6> gains{
            r.BaseXpGain(),          r.SocialPlayerXpBoostGain(), r.NonSocialPlayerXpBoostGain(),
            r.NonPlayerBaseXpGain(), r.NonPlayerSocialXpGain(),   r.NonPlayerBoostXpGain()};
        EXPECT_EQ(gains, row.gains) << r.LootItem()->ToString();
        EXPECT_TRUE(r.IsXPReward());
    }
    EXPECT_TRUE(Of(&LootItemProto::SetBuddyCharacterXp, true).IsXPReward());
    EXPECT_FALSE(Of(&LootItemProto::SetRereviv, true).IsXPReward());
}

TEST_F(RewardTest, NamesComeFromTheTemplatesAndTheTextKeys)
{
    // Only item type 5 gets a template, so type 9 below stands for an item that the templates
    // don't know and is named with an empty string.
    Protos::Settings::ClientItemTemplateProto potion{.ItemType = Protos::Item::ItemType(5)};
    potion.ItemDisplay.Mutable().Name = "ID_ITEM_POTION";
    m_templates.m_items.SetItem(potion.ItemType, ItemData(potion));

    EXPECT_EQ(Name(Reward(1, Track::PLAYER_PROGRESSION_TRACK_DEFAULT)), "ID_PLAYER ID_ITEM_NAME_XP");
    EXPECT_EQ(Name(Reward(1, ROBOT_TRACK)), "ID_ROBOT_NAME ID_ITEM_NAME_XP");
    // Track 150 belongs to no character, so the first half of the name is empty and the space
    // between the halves remains in front.
    EXPECT_EQ(Name(Reward(1, Track(150))), " ID_ITEM_NAME_XP");
    EXPECT_EQ(Name(Reward(Protos::Item::ItemType(5), 2)), "ID_ITEM_POTION");
    EXPECT_EQ(Name(Reward(Protos::Item::ItemType(9), 2)), "");
    EXPECT_EQ(Name(Of(&LootItemProto::SetCurrency, Currency::UPGRADE_POINT)), "ID_REWARD_UPGRADE_POINT");
    EXPECT_EQ(Name(Of(&LootItemProto::SetRereviv, true)), "ID_REWARD_REREVIV");
    EXPECT_EQ(Name(Of(&LootItemProto::SetQuorite, Protos::Common::QuoriteType(5))), "ID_ITEM_NAME_QUORITE_PURE");
    EXPECT_EQ(Name(Of(&LootItemProto::SetCharacterLoadout, ROBOT)), "ID_ROBOT_NAME");
    EXPECT_EQ(Name(Of(&LootItemProto::SetPlayerAndBuddyCharacterXp, true)), "");
    EXPECT_EQ(Name(Of(&LootItemProto::SetBuddyCharacterXp, true)), "ID_ITEM_NAME_BOT_XP");
    EXPECT_EQ(Name(Of(&LootItemProto::SetRelicItem, Protos::Relic::RelicItemProto{})), "ID_RELICS_NAME");
    EXPECT_EQ(Name(Reward()), "");
}

TEST_F(RewardTest, ABoostCoreRewardGivesTheLoadoutsItem)
{
    // The item's id and template have to come through from the message, while a reward of another
    // kind and an empty one both give null.
    const Reward core = Of(&LootItemProto::SetCharacterModItem,
                           Protos::CharacterLoadout::CharacterModItemProto{.Id = 77, .TemplateId = "core_a"});
    const auto item = core.CharacterModItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Id, 77);
    EXPECT_EQ(item->TemplateId, "core_a");
    EXPECT_EQ(Reward(Protos::Item::ItemType(5), 1).CharacterModItem(), nullptr);
    EXPECT_EQ(Reward().CharacterModItem(), nullptr);
}

TEST_F(RewardTest, GroupsAreTitledByTheirKind)
{
    EXPECT_EQ(LootBoxRewards(LootBoxRewardType::None, {}).GetHeaderTitle(), "ID_TITLE_DEFAULT_REWARDS");
    EXPECT_EQ(LootBoxRewards(LootBoxRewardType::Mission, {}).GetHeaderTitle(), "ID_TITLE_MISSIONS_REWARDS");
    // A kind outside the known values falls back to the default title.
    EXPECT_EQ(LootBoxRewards(LootBoxRewardType(42), {}).GetHeaderTitle(), "ID_TITLE_DEFAULT_REWARDS");
}

// A relic converts implicitly to the id of a map loot box, and its number becomes the rarity:
// relic 9 gives rarity 9. The rarity takes part in equality, so a map box made from the type alone
// is a different id, although the text form names only the type.
TEST(LootBoxIDTest, MapBoxesCarryTheRarityOfTheirRelic)
{
    const LootBoxID gift = LootBoxType::Gift;
    EXPECT_EQ(gift, LootBoxID(LootBoxType::Gift));
    const LootBoxID map = Protos::Relic::Relic(9);
    EXPECT_EQ(map.Type, LootBoxType::MapLootBox);
    EXPECT_EQ(map.Rarity, 9);
    EXPECT_EQ(map.ToString(), "MapLootBox");
    EXPECT_NE(map, LootBoxID(LootBoxType::MapLootBox));
    EXPECT_NE(gift.GetHashCode(), LootBoxID(LootBoxType::Mission).GetHashCode());
}

TEST(LootBoxOptionsTest, OneGroupHoldsACopyOfTheList)
{
    std::vector<Reward> rewards{Reward(Protos::Item::ItemType(5), 1)};
    const LootBoxViewControllerOptions options(rewards, LootBoxType::Gift, {}, std::nullopt, LootBoxRewardType::Gift);
    // Clearing the caller's list must leave the options unchanged, since they hold their own copy
    // of the one reward.
    rewards.clear();
    ASSERT_EQ(options.Rewards->size(), 1u);
    EXPECT_EQ(options.Rewards->front().LootBoxRewardType, LootBoxRewardType::Gift);
    EXPECT_EQ(options.Rewards->front().Rewards.size(), 1u);
    EXPECT_TRUE(options.ProgressionRewards.empty());
}

} // namespace

} // namespace Tavro
