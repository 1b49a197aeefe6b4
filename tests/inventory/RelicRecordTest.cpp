/*
 * Checks how inventory records and results interpret the relic messages they are built from,
 * without a container or a scene. The tests fill a message, wrap it in a record or result and read
 * the derived values: walking progress, kind, uses left, status and rewards. The last test covers
 * the key that pairs a relic with an unlocker type, whose hash and equality must agree for it to
 * work in an unordered map.
 */
#include "inventory/api/relics/RelicItemInventoryRecord.h"
#include "inventory/api/relics/RelicUnlockerItemInventoryRecord.h"
#include "inventory/relics/RelicModels.h"
#include "inventory/relics/RelicResults.h"

#include <gtest/gtest.h>

namespace Tavro {

namespace {

using Protos::Relic::RelicItemProto;

// Builds a geode cartridge whose progress is measured from startKm, the walker's total when the
// pairing began. Mutable() creates the optional progress message before its case is set. The
// unlocker id 3 and the geode type 1000 are read back by the first test.
RelicItemProto Cartridge(double requiredKm, bool paired, double startKm)
{
    RelicItemProto proto{.Relic = Protos::Relic::Relic(400), .Id = 7, .CreatedTimeMs = 1000};
    proto.SetGeode({.GeodeType = Protos::Relic::GeodeType(1000)});
    proto.UnlockProgress.Mutable().SetPacewellUnlockProgress({.RequiredKmWalked = requiredKm,
                                                              .IsEquippedToRelicUnlocker = paired,
                                                              .RelicUnlockerItemId = 3,
                                                              .TotalKmWalkedAtUnlockStart = startKm});
    return proto;
}

// Progress is the total minus the start, kept between 0 and the requirement. With a start of 10
// and a requirement of 5, a total of 12.5 gives 2.5, 15 gives 5 and unlocks, 20 gives 10 cut to 5,
// and 8 gives -2 raised to 0.
TEST(RelicRecordTest, WalkingCountsFromThePairingUpToTheRequirement)
{
    struct Row {
        double required;
        bool paired;
        double total;
        double progress;
        bool unlocked;
    };
    // The last two rows show that distance alone is not enough: an unpaired cartridge gains
    // nothing from 20 km, and a requirement of 0 reads as no progress and not unlocked.
    const Row rows[] = {
        {5.0, true, 12.5, 2.5, false}, {5.0, true, 15.0, 5.0, true},   {5.0, true, 20.0, 5.0, true},
        {5.0, true, 8.0, 0.0, false},  {5.0, false, 20.0, 0.0, false}, {0.0, true, 20.0, 0.0, false},
    };
    for (const Row& row : rows) {
        const RelicItemInventoryRecord record(Cartridge(row.required, row.paired, 10.0));
        EXPECT_DOUBLE_EQ(record.PacewellUnlockProgressKmWalked(row.total), row.progress) << row.total;
        EXPECT_EQ(record.IsUnlocked(row.total), row.unlocked) << row.total;
    }
    const RelicItemInventoryRecord record(Cartridge(5, true, 10));
    EXPECT_EQ(record.RelicCategory(), RelicCategory::Geode);
    EXPECT_EQ(record.RelicType(), 1000);
    EXPECT_EQ(record.UnitOfMeasurement(), "km");
    EXPECT_EQ(record.PacewellRelicUnlockProgress()->RelicUnlockerItemID(), 3);
}

// A message may hold a case that the record has no kind for. Such a case must read as None, with
// type 0, a null progress pointer and an empty unit, so callers have to check the pointer before
// they use it.
TEST(RelicRecordTest, KindsAndProgressOutsideTheUnionsReadAsNone)
{
    RelicItemProto chest{.Id = 2};
    // Setting the case is what matters here: the chest message itself is empty, yet the union now
    // holds a chest.
    chest.SetChest({});
    chest.UnlockProgress.Mutable().SetIsAlwaysUnlocked(true);
    const RelicItemInventoryRecord record(chest);
    EXPECT_EQ(record.RelicCategory(), RelicCategory::None);
    EXPECT_EQ(record.RelicType(), 0);
    EXPECT_EQ(record.RelicUnlockProgressType(), RelicUnlockProgressType::None);
    EXPECT_EQ(record.PacewellRelicUnlockProgress(), nullptr);
    EXPECT_EQ(record.UnitOfMeasurement(), "");
    EXPECT_FALSE(record.IsUnlocked(100));
}

TEST(RelicRecordTest, UnlockersWithoutUsesLeftOrWithACartridgeAreNotOffered)
{
    Protos::Relic::RelicUnlockerItemProto spent{.Id = 1};
    spent.Durability.Mutable().SetLimitedNumUnlocks(3);
    spent.Durability->NumUnlocksUsed = 3;
    // A copy, so lowering its used count to 2 leaves the spent one at 3 of 3. One use is then
    // left, 3 - 2, which is enough to be offered.
    Protos::Relic::RelicUnlockerItemProto limited = spent;
    limited.Durability->NumUnlocksUsed = 2;
    Protos::Relic::RelicUnlockerItemProto unlimited{.Id = 2};
    unlimited.Durability.Mutable().SetHasUnlimitedNumUnlocks(true);
    // A used count of 40 must not matter when the uses are unlimited.
    unlimited.Durability->NumUnlocksUsed = 40;
    // Differs from the unlimited unlocker only in the cartridge it holds, so the refusal below can
    // come from nothing else.
    Protos::Relic::RelicUnlockerItemProto paired = unlimited;
    paired.EquippedRelic = Protos::Relic::RelicUnlockerEquippedRelicProto{.Exists = true, .RelicItemId = 7};

    EXPECT_FALSE(RelicUnlockerItemInventoryRecord(spent).IsOfferedForPairing());
    EXPECT_EQ(RelicUnlockerItemInventoryRecord(limited).Durability().UnlocksLeft(), 1);
    EXPECT_TRUE(RelicUnlockerItemInventoryRecord(limited).IsOfferedForPairing());
    EXPECT_TRUE(RelicUnlockerItemInventoryRecord(unlimited).IsOfferedForPairing());
    EXPECT_FALSE(RelicUnlockerItemInventoryRecord(paired).IsOfferedForPairing());
    EXPECT_EQ(RelicUnlockerItemInventoryRecord(paired).EquippedRelic().RelicItemID, 7);
}

TEST(RelicRecordTest, ResultsReadTheirStatusAndAbsentRecordsAsEmpty)
{
    using EquipStatus = Protos::Relic::EquipRelicUnlockerOutProto::Types::Status;
    EXPECT_EQ(EquipRelicUnlockerResult({.Status = EquipStatus::UNSET}).EquipRelicUnlockerStatus,
              EquipRelicUnlockerStatus::None);
    EXPECT_TRUE(EquipRelicUnlockerResult({.Status = EquipStatus::SUCCESS}).DidSucceed());

    // A failed reply carries neither rewards nor an item. Rewards is then empty, but the record
    // can still be dereferenced and reads as id 0.
    const OpenRelicResult bare({.Status = Protos::Relic::UseRelicOutProto::Types::Status::ERROR_INVALID_RELIC});
    EXPECT_FALSE(bare.DidSucceed());
    EXPECT_FALSE(bare.Rewards);
    EXPECT_EQ(bare.RelicItemInventoryRecord->ID(), 0);

    Protos::Relic::UseRelicOutProto reply{.Status = Protos::Relic::UseRelicOutProto::Types::Status::SUCCESS};
    reply.Rewards.Mutable().LootItem.emplace_back().SetRereviv(true);
    const OpenRelicResult opened(reply);
    ASSERT_TRUE(opened.Rewards);
    EXPECT_EQ(opened.Rewards->size(), 1u);
}

TEST(RelicRecordTest, PairedIconKeysMixBothKindsAndMatchByValue)
{
    const RelicPairedIconType key(Protos::Relic::Relic(400), Protos::Relic::RelicUnlockerType::RELIC_UNLOCKER_TYPE_1);
    // The unlocker type is 1 and the relic 400, so the hash is 158800 ^ 1 = 158801.
    EXPECT_EQ(key.HashCode(), 1 ^ (400 * 397));
    // The product wraps in 32 bits rather than overflowing.
    const RelicPairedIconType large(Protos::Relic::Relic(0x7fffffff), Protos::Relic::RelicUnlockerType(2));
    // 0x7fffffff * 397 leaves 0x7ffffe73 in 32 bits, and the exclusive or with 2 gives 0x7ffffe71.
    // The cast to unsigned compares the bits whatever the sign of the hash.
    EXPECT_EQ(uint32_t(large.HashCode()), 2u ^ (0x7fffffffu * 397u));

    std::unordered_map<RelicPairedIconType, int> sprites{{key, 1}};
    // A separate key with the same two values must find the entry, while a change of the unlocker
    // type alone must miss it.
    const RelicPairedIconType sameFields(Protos::Relic::Relic(400), Protos::Relic::RelicUnlockerType(1));
    EXPECT_EQ(sprites.at(sameFields), 1);
    EXPECT_FALSE(sprites.contains({Protos::Relic::Relic(400), Protos::Relic::RelicUnlockerType(2)}));
}

} // namespace

} // namespace Tavro
