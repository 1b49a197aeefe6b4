/*
 * Checks the loadout model on its own, without container or server: protos built by the helpers go
 * into CharacterLoadout or its template, and the tests read the values derived from them. Sockets
 * are judged against ServerTime, which the fixture pins to NOW_MS, so stamps are written relative
 * to that moment. Several values are worked out on reading, and a test can therefore move the
 * clock and see a loadout change without an update.
 */
#include "characters/api/mods/CharacterModItem.h"
#include "core/api/rpc/ServerTime.h"
#include "protocol/combatv2/CombatV2.h"
#include "robots/loadout/CharacterLoadout.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

using namespace Corvane::SharedProtos;
using characterloadout::CharacterCombatCardSlot;
using characterloadout::CharacterLoadoutProto;
using Tinkrel::TinkrelV3Type;

constexpr int64_t NOW_MS = 1'800'000'000'000;

// The first health belongs to level 1, the next to level 2, and so on. Ranks are pairs of the
// level that unlocks a rank and the rank itself.
CharacterLoadoutTemplate TemplateWith(std::vector<int32_t> maxHealthByLevel,
                                      std::vector<std::pair<int32_t, int32_t>> ranks = {})
{
    Settings::CharacterLoadoutTemplateProto proto{.Character = Common::Character::CHARACTER_TORVIK};
    for (int32_t health : maxHealthByLevel)
        proto.LevelStats.push_back({.MaxHealth = health});
    // The cast takes its type from the field, so the tests can write ranks as plain numbers.
    for (const auto& [level, rank] : ranks)
        proto.Rank.push_back({.Level = level, .Rank = decltype(proto.Rank.front().Rank)(rank)});
    return CharacterLoadoutTemplate(proto);
}

// An unlocked socket holding a core. An activateMs of 0 means it was never activated.
characterloadout::CharacterModItemSlotProto HealthCore(int32_t amount, int64_t activateMs)
{
    Corvane::SharedProtos::CharacterLoadout::CharacterModItemProto item{.Id = 9, .TemplateId = "core"};
    item.Mod.emplace_back().SetCombatStatMod(
        {.Stat = CombatV2::CombatStatV2::COMBAT_STAT_MAX_HEALTH, .Amount = amount});
    // A large amount on another stat: if the sum ignored the stat, the health figures would be off
    // by 1000.
    item.Mod.emplace_back().SetCombatStatMod({.Stat = CombatV2::CombatStatV2(3), .Amount = 1000});
    item.Mod.emplace_back(); // No case: skipped.
    return {.TemplateId = "slot", .UnlockMs = 1, .ActivateMs = activateMs, .Item = item};
}

// The replacement and its Tinkrel are there whether or not it is unlocked, so a test can tell
// "locked" from "empty".
characterloadout::CharacterCombatCardSlotProto CardSlot(CharacterCombatCardSlot slot, bool unlocked, TinkrelV3Type type)
{
    characterloadout::CharacterCombatCardSlotReplacementProto replacement{.Exists = true};
    replacement.SetTinkrelType(type);
    return {.CharacterCombatCardSlot = slot, .Level = 2, .IsReplacementUnlocked = unlocked, .Replacement = replacement};
}

class LoadoutModelTest : public testing::Test {
protected:
    // Static state shared with other tests, so it is set before each test and emptied after it.
    LoadoutModelTest() { ServerTime::SetUTCNow(DateTime::FromUnixMilliseconds(NOW_MS)); }
    ~LoadoutModelTest() override { ServerTime::SetUTCNow({}); }
};

TEST_F(LoadoutModelTest, CompanionsAreThoseOfUnlockedReplacementsOnly)
{
    CharacterLoadoutProto proto{.Character = Common::Character::CHARACTER_TORVIK, .Health = 300};
    proto.TinkrelSlot.push_back({.EquippedTinkrelId = 5}); // The message's own list is not read.
    proto.CombatCardSlot = {CardSlot(CharacterCombatCardSlot(1), true, TinkrelV3Type(4)),
                            CardSlot(CharacterCombatCardSlot(2), false, TinkrelV3Type(6))};
    const CharacterLoadout loadout(proto);

    // Only slot 1 is unlocked, so Tinkrel 4 counts as a companion; neither 6, behind the locked
    // slot, nor the 5 in the message's list does.
    ASSERT_EQ(loadout.TinkrelSlots().size(), 1u);
    EXPECT_EQ(loadout.TinkrelSlots()[0], TinkrelSlot(TinkrelV3Type(4), {}));
    EXPECT_TRUE(loadout.IsTinkrelEquipped(TinkrelV3Type(4)));
    EXPECT_FALSE(loadout.IsTinkrelEquipped(TinkrelV3Type(6)));
    CharacterLoadoutCombatCardSlot slot;
    // Looking up the slot itself does not filter: the locked slot still names its Tinkrel 6.
    EXPECT_TRUE(loadout.TryGetCombatCardSlot(CharacterCombatCardSlot(2), slot));
    EXPECT_EQ(slot.Replacement.EquippedTinkrel->TinkrelType, TinkrelV3Type(6));
    EXPECT_EQ(slot.Upgraded().Level, 3);
    EXPECT_EQ(slot.ToEquipProto().CombatCardSlot(), CharacterCombatCardSlot(2));
    // A failed lookup overwrites the output with a default slot, so nothing of slot 2 is left in
    // it.
    EXPECT_FALSE(loadout.TryGetCombatCardSlot(CharacterCombatCardSlot(3), slot));
    EXPECT_EQ(slot, CharacterLoadoutCombatCardSlot());
}

TEST_F(LoadoutModelTest, OnlyActivatedCoresRaiseTheMaximumAndTheyDoSoOnceTheirTimePasses)
{
    CharacterLoadoutProto proto{.Character = Common::Character::CHARACTER_TORVIK, .Health = 325};
    // One core becomes active a second from now, one has been active for a second, and one was
    // never activated.
    proto.ModItemSlot = {HealthCore(50, NOW_MS + 1000), HealthCore(25, NOW_MS - 1000), HealthCore(99, 0)};
    const auto loadoutTemplate = TemplateWith({600, 700});
    const CharacterLoadout loadout(proto, &loadoutTemplate);

    EXPECT_FALSE(loadout.ModItemSlots()[2].IsActive());
    EXPECT_EQ(loadout.ModdedMaxHealthDelta(), 25);
    // The first level's 600 and the one active core's 25 make 625, and 325 / 625 is 0.52. The
    // cores count in the divisor too.
    EXPECT_EQ(loadout.ModdedMaxHealth(), 625);
    EXPECT_FLOAT_EQ(loadout.NormalizedHealth(), 0.52f);

    // Two seconds on, the first core's time has passed and 25 + 50 makes 75, with no update
    // applied. The core of 99 still does not count.
    ServerTime::SetUTCNow(DateTime::FromUnixMilliseconds(NOW_MS + 2000));
    EXPECT_EQ(loadout.ModdedMaxHealthDelta(), 75);
    EXPECT_EQ(loadout.ModItemSlots()[0].Item->Mods.size(), 2u);
}

TEST_F(LoadoutModelTest, WithoutATemplateTheMaximumIsZeroAndTheHealthIsTheMessages)
{
    CharacterLoadout loadout(CharacterLoadoutProto{.Character = Common::Character::CHARACTER_SKARRA, .Health = 80});
    EXPECT_EQ(loadout.ModdedMaxHealth(), 0);
    // The maximum is 0 here, so the share is given as 0 instead of 80 divided by 0.
    EXPECT_EQ(loadout.NormalizedHealth(), 0.0f);
    EXPECT_EQ(loadout.Health(), 80.0f);
    // An update replaces the state rather than merging into it: a message without health sets it
    // to 0.
    loadout.ApplyUpdate(CharacterLoadoutProto{.Character = Common::Character::CHARACTER_SKARRA});
    EXPECT_EQ(loadout.Health(), 0.0f);
}

TEST_F(LoadoutModelTest, AnUpdateRefillsTheListsThatCallersHold)
{
    CharacterLoadoutProto proto{.Character = Common::Character::CHARACTER_TORVIK};
    proto.ModItemSlot = {HealthCore(1, 0), HealthCore(2, 0)};
    proto.UltimateAbilitySlot = characterloadout::CharacterUltimateAbilitySlotProto{};
    CharacterLoadout loadout(proto);
    // A reference, not a copy. It stays usable only because an update refills the same list in
    // place.
    const auto& held = loadout.ModItemSlots();
    ASSERT_TRUE(loadout.UltimateAbilitySlot());

    proto.ModItemSlot = {{.TemplateId = "only"}};
    proto.UltimateAbilitySlot.Reset();
    loadout.ApplyUpdate(proto);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].TemplateID, "only");
    EXPECT_FALSE(held[0].IsUnlocked());

    // A stamp beyond the calendar is a time that never comes.
    proto.ModItemSlot = {{.TemplateId = "far", .UnlockMs = INT64_MAX, .ActivateMs = INT64_MAX - 1}};
    // Neither stamp fits a calendar time, so the unlock time is left empty and the socket counts
    // as inactive instead of overflowing.
    loadout.ApplyUpdate(proto);
    EXPECT_FALSE(held[0].UnlockTime);
    EXPECT_FALSE(held[0].IsActive());
    EXPECT_FALSE(held[0].HasItem());
    EXPECT_FALSE(loadout.UltimateAbilitySlot());
}

TEST_F(LoadoutModelTest, RankAndHealthTables)
{
    const auto ranked = TemplateWith({500, 550, 610}, {{5, 1}, {10, 2}});
    struct Row {
        int32_t level, maxSupported, nextUnlock, previousUnlock;
    };
    // At level 7 the rank of level 5 is reached, the next comes at 10 and the last came at 5.
    // Level 3 is below the first rank, so rank and previous level are 0. Level 12 is past the last
    // one, and both lookups return the level itself.
    for (const Row& row : {Row{7, 1, 10, 5}, Row{3, 0, 5, 0}, Row{12, 2, 12, 12}}) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(ranked.GetMaxSupportedRank(row.level), row.maxSupported);
        EXPECT_EQ(ranked.GetNextRankUnlockLevel(row.level), row.nextUnlock);
        EXPECT_EQ(ranked.GetPreviousUnlockRankLevel(row.level), row.previousUnlock);
    }
    EXPECT_EQ(ranked.GetMaxRank(), 2);
    // Levels count from 1; 0 and negative levels read the first entry.
    EXPECT_EQ(ranked.GetMaxHealth(0), 500);
    EXPECT_EQ(ranked.GetMaxHealth(1), 500);
    EXPECT_EQ(ranked.GetMaxHealth(3), 610);
    EXPECT_EQ(ranked.GetMaxHealth(40), 610); // Past the table: its last level.
    EXPECT_EQ(ranked.GetMaxHealth(-3), 500);
    EXPECT_EQ(TemplateWith({}).GetMaxHealth(7), CharacterLoadoutTemplate::DEFAULT_MAX_HEALTH);
}

TEST_F(LoadoutModelTest, SmallRecords)
{
    // Compared by the difference of the two numbers: 5 - 2 equals 4 - 1, while 5 - 4 is less than
    // 4 - 1.
    EXPECT_EQ((CharacterModItemDurability{5, 2}), (CharacterModItemDurability{4, 1}));
    EXPECT_LT((CharacterModItemDurability{5, 4}), (CharacterModItemDurability{4, 1}));
    EXPECT_EQ(CharacterExtensions::ToCombatTemplateID(Common::Character::CHARACTER_TORVIK), "COMBAT_CHARACTER_TORVIK");
    const CombatCardSlot slot(CharacterCombatCardSlot(21), 2);
    EXPECT_EQ(slot.NextLevelSlot(), CombatCardSlot(CharacterCombatCardSlot(21), 3));
    // The level is part of the hash, as it is of equality, so two levels of one slot are separate
    // keys.
    EXPECT_NE(std::hash<CombatCardSlot>()(slot), std::hash<CombatCardSlot>()(slot.NextLevelSlot()));
}

} // namespace
} // namespace Tavro
