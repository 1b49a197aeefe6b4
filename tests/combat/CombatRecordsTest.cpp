/*
 * Checks how combat records are read from protocol messages: stats, status effects, cards,
 * players, rewards and the reward signals. The tests fill a message by hand, build the record from
 * it and compare fields, with no server or container. Much of the weight lies on absent input,
 * where a record has to tell a missing part from an empty or zero one. Two small helpers build the
 * stat keys and the multi-turn attacks that the messages need.
 */
#include "combat/api/CombatSignals.h"
#include "combat/api/core/CombatPlayer.h"
#include "combat/api/core/CombatRewards.h"
#include "combat/api/core/CombatStatusEffect.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/combatv2/CombatV2Rpc.h"
#include "protocol/raid/Raid.h"
#include "protocol/tutorial/Tutorial.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;
using Stat = CombatV2::CombatStatV2;
using Target = CombatV2::CombatTargetV2;
using EffectType = CombatStatusEffectType;

// The stat maps are keyed by plain integers, and the scoped enum does not convert to one by
// itself.
int32_t Key(Stat stat)
{
    return static_cast<int32_t>(stat);
}

// Builds an attack with either a fixed damage or, when none is given, one taken from the attack
// stat. The order test relies on the difference: only the fixed kind becomes a corrode there.
CombatV2::MultiTurnBehaviorV2Proto AttackFor(int32_t turns, Target target, std::optional<int32_t> damage)
{
    CombatV2::CardAttackBehaviorV2Proto attack{.Target = target};
    // Tests whether a damage was given, not its value, so a damage of 0 would still be set as
    // fixed.
    if (damage)
        attack.SetDamage(*damage);
    else
        attack.SetStat(Stat::COMBAT_STAT_ATTACK_BASE);
    CombatV2::CombatCardBehaviorV2Proto behavior;
    behavior.SetAttackBehavior(attack);
    return {.RemainingTurns = turns, .Behavior = behavior};
}

TEST(CombatRecordsTest, StatsTakeTheKnownKeysOverHealthOfOne)
{
    // The entry under 12 leaves no trace: with no health keys in the map, health and maximum both
    // stay at 1.
    EXPECT_EQ(CombatCharacterStats(Engine::OrderedMap<int32_t, int32_t>{{12, 40}}), CombatCharacterStats(1, 1));

    const CombatCharacterStats stats({{Key(Stat::COMBAT_STAT_CURRENT_HEALTH), 30},
                                      {Key(Stat::COMBAT_STAT_MAX_HEALTH), 120},
                                      {Key(Stat::COMBAT_STAT_DEFEND_BASE), 4},
                                      {Key(Stat::COMBAT_STAT_ENERGY), 3},
                                      {Key(Stat::COMBAT_STAT_ULTIMATE_CURRENT_COOLDOWN), 2},
                                      {Key(Stat::COMBAT_STAT_ULTIMATE_MAX_COOLDOWN), 8}});
    EXPECT_EQ(stats.Health, 30);
    EXPECT_EQ(stats.MaxHealth, 120);
    EXPECT_EQ(stats.ArmorBase, 4);
    EXPECT_EQ(stats.Energy, 3);
    // 30 of 120 health and 2 of 8 cooldown both come to 0.25.
    EXPECT_FLOAT_EQ(stats.HealthRatio(), 0.25f);
    EXPECT_FLOAT_EQ(stats.CurrentUltimateCooldownNormalized(), 0.25f);
    // A maximum of zero gives a ratio of 0 instead of a division by zero; the default stats below
    // get the same for their cooldown.
    EXPECT_EQ(CombatCharacterStats(0, 0).HealthRatio(), 0);
    EXPECT_EQ(CombatCharacterStats().CurrentUltimateCooldownNormalized(), 0);
}

TEST(CombatRecordsTest, StatusEffectsComeInOrderAndOnlyWithAType)
{
    // Permanent armour is written first here but comes out second, so the order of the result does
    // not follow the order of writing.
    CombatV2::CombatCharacterV2Proto character{
        .CombatStats = {{Key(Stat::COMBAT_STAT_PERMANENT_ARMOR), 2}, {Key(Stat::COMBAT_STAT_ARMOR), 5}},
    };
    // Only the first attack becomes an effect: the second aims at the opponent, and the third has
    // no fixed damage.
    character.MultiTurnBehaviors.Mutable().UpkeepBehaviors = {
        AttackFor(3, Target::COMBAT_TARGET_SELF, 7),
        AttackFor(3, Target::COMBAT_TARGET_OPPONENT, 7),
        AttackFor(3, Target::COMBAT_TARGET_SELF, std::nullopt),
    };
    // The attack modifier becomes a damage-up; the energy one has no effect type and is dropped.
    character.TempStatMods = {{.Stat = Stat::COMBAT_STAT_ATTACK_BASE, .StatDelta = 2, .RemainingTurns = 1},
                              {.Stat = Stat::COMBAT_STAT_ENERGY, .StatDelta = 1, .RemainingTurns = 1}};

    const std::vector<CombatStatusEffect> effects = CombatCharacterExtensions::GetStatusEffects(character);

    // Seven entries go in and four come out: two armours, one corrode and one damage-up. The
    // assert also guards the indexing below.
    ASSERT_EQ(effects.size(), 4u);
    EXPECT_EQ(effects[0].Type, EffectType::Armor);
    EXPECT_EQ(effects[0].Amount, 5);
    EXPECT_FALSE(effects[0].RemainingTurns);
    EXPECT_EQ(effects[1].Type, EffectType::PermanentArmor);
    EXPECT_EQ(effects[2].Type, EffectType::Corrode);
    EXPECT_EQ(effects[2].Amount, 7);
    EXPECT_EQ(effects[2].RemainingTurns, 3);
    EXPECT_EQ(effects[3].Type, EffectType::DamageUp);

    // Armour of 0 is left out even though its key is present, so with the other two sources
    // emptied the list is empty.
    character.CombatStats = {{Key(Stat::COMBAT_STAT_ARMOR), 0}};
    character.MultiTurnBehaviors.Reset();
    character.TempStatMods.clear();
    EXPECT_TRUE(CombatCharacterExtensions::GetStatusEffects(character).empty());
}

TEST(CombatRecordsTest, StatusEffectsAreTheSameWhenTheirIdsAre)
{
    const CombatStatusEffect armor(EffectType::Armor, std::nullopt, 5);
    EXPECT_EQ(armor.ID(), 644);
    // The id, and with it equality, depends on the type and not on turns or amount. The HUD row
    // can therefore find an icon after its numbers have changed.
    EXPECT_EQ(armor, CombatStatusEffect(EffectType::Armor, 2, 9));
    EXPECT_FALSE(armor == CombatStatusEffect(EffectType::DamageUp, std::nullopt, 5));

    // An attack on the opponent can still be built as an effect, but its type is None.
    const CombatStatusEffect none(AttackFor(1, Target::COMBAT_TARGET_OPPONENT, 3));
    EXPECT_EQ(none.Type, EffectType::None);
    // The sum is made unsigned and then cast back: 2147484285 becomes -2147483011.
    EXPECT_EQ(none.ID(), static_cast<int32_t>(637u + static_cast<uint32_t>(INT32_MIN)));
}

TEST(CombatRecordsTest, CardsAndCharactersReadWhatTheMessageHas)
{
    const CombatCard bare(CombatV2::CombatCardV2Proto{});
    EXPECT_EQ(bare.EnergyCost(), 0);
    EXPECT_EQ(bare.UltimateCooldownCost(), 0);
    EXPECT_FALSE(bare.Display);

    CombatV2::CombatCardV2Proto shown;
    // Mutable creates the nested message, and its presence is what gives the card a display; the
    // source left unset reads as None.
    shown.CombatCardDisplay.Mutable().Name = "ID_CARD";
    const CombatCard card(shown);
    ASSERT_TRUE(card.Display);
    EXPECT_EQ(card.Display->Source.Type, CombatCardSource::SourceType::None);

    CombatV2::CombatPlayerV2Proto player{.Codename = "ada", .IsNpc = false, .RaidAutorevivesRemaining = 1};
    player.Character.Mutable().CombatStats = {{Key(Stat::COMBAT_STAT_ULTIMATE_CURRENT_COOLDOWN), 4}};
    // A counter of 4 is not enough while the player has no ultimate card.
    EXPECT_FALSE(CombatPlayer(player).Character.IsUltimateReady());
    // Ready means that the counter has reached the card's cost: 4 against 4 passes, and 4 against
    // 5 below does not. Each check builds a new player from the changed message.
    player.Character.Mutable().UltimateCombatCard.Mutable().CombatCost.Mutable().TurnCooldownCost = 4;
    EXPECT_TRUE(CombatPlayer(player).Character.IsUltimateReady());
    player.Character.Mutable().UltimateCombatCard.Mutable().CombatCost.Mutable().TurnCooldownCost = 5;
    EXPECT_FALSE(CombatPlayer(player).Character.IsUltimateReady());
    EXPECT_EQ(CombatPlayer(player).RemainingAutoReviveCount, 1);
}

TEST(CombatRecordsTest, RewardsWithoutLootOrBonusesAreEmpty)
{
    const CombatRewards combat(CombatV2::CombatRewardsV2Proto{});
    EXPECT_TRUE(combat.Rewards.empty());
    // Combat rewards leave the bonuses unset, while raid rewards below have them set but empty;
    // code that reads them has to tell the two apart.
    EXPECT_FALSE(combat.RewardBonuses);

    Protos::Raid::RaidRewardsProto raid;
    raid.Loot.Mutable().LootItem.emplace_back().Count = 2;
    const CombatRewards raidRewards(&raid);
    EXPECT_EQ(raidRewards.Rewards.size(), 1u);
    ASSERT_TRUE(raidRewards.RewardBonuses);
    EXPECT_TRUE(raidRewards.RewardBonuses->empty());

    // The cast gives the null its message type and so picks the raid constructor, which reads null
    // as no loot and an empty bonus list.
    const CombatRewards none(static_cast<const Protos::Raid::RaidRewardsProto*>(nullptr));
    EXPECT_TRUE(none.Rewards.empty());
    EXPECT_TRUE(none.RewardBonuses && none.RewardBonuses->empty());
}

} // namespace
} // namespace Tavro

namespace Tavro {
namespace {

TEST(CombatRecordsTest, TheRewardSignalsTakeTheNextRaidOnlyWhenThereIsOne)
{
    using Reply = Protos::CombatV2::GetCombatRewardsV2OutProto;
    Reply reply{.Result = Reply::Types::Result::SUCCESS,
                .CombatResult = Protos::CombatV2::CombatV2Proto_CombatResult::COMBAT_RESULT_WIN};
    reply.Rewards.Mutable().ReceivedRewards = true;
    const auto received = CombatDidReceiveRewardsSignal::From(reply, Protos::Tutorial::Tutorial::TUTORIAL_COMBAT);
    EXPECT_TRUE(received.DidReceiveRewards);
    // An unset start time stays empty and does not turn into the epoch.
    EXPECT_FALSE(received.NextRaidStartTime);
    EXPECT_EQ(received.CombatTutorial, Protos::Tutorial::Tutorial::TUTORIAL_COMBAT);

    reply.Rewards.Mutable().NextRaidCombatStartMs = 1'000;
    EXPECT_EQ(CombatDidReceiveRewardsSignal::From(reply, {}).NextRaidStartTime, DateTime::FromUnixMilliseconds(1'000));

    const Reply refused{.Result = Reply::Types::Result::ERROR_ALREADY_RECEIVED_REWARDS};
    const auto notReceived = CombatDidNotReceiveRewardsSignal::From(refused);
    EXPECT_EQ(notReceived.Result, Reply::Types::Result::ERROR_ALREADY_RECEIVED_REWARDS);
    EXPECT_FALSE(notReceived.NextRaidStartTime);
    // A reply without rewards still yields an empty rewards record, not a null one, so it can be
    // read through directly.
    EXPECT_TRUE(CombatDidReceiveRewardsSignal::From(refused, {}).Rewards->Rewards.empty());
}

} // namespace
} // namespace Tavro
