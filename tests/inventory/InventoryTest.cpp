/*
 * Checks the inventory model: the records and caches it keeps, the signals it fires and how often
 * it asks the server for a delta. Many tests raise the service's events or hand signals to the
 * model directly, so no server reply is involved and the result can be read at once. The tests
 * about fetching go through the sandbox and count the requests that reached it, letting time run
 * in between because the model limits its own requests.
 */
#include "inventory/items/ItemGameMasterTemplates.h"
#include "protocol/common/CorvaneInventory.h"
#include "tests/inventory/InventoryFixture.h"

namespace Tavro {

namespace {

using namespace Corvane::SharedProtos;
using Item::ItemType;
using Veltrix::Platform::Inventory::GetInventoryProto;

constexpr auto SMALL = ItemType::ITEM_HEALTH_SMALL;

class InventoryTest : public InventoryFixture {};

TEST_F(InventoryTest, AServerAmountOfZeroDropsTheRecordAndItsPredictionButStillSignals)
{
    Refresh(); // The starting kit: three small kits among them.
    EXPECT_EQ(Model().GetItemAmount(SMALL), 3);
    // Leaves a prediction of one less on top of the server's 3. The request is still unanswered
    // when the amount of zero arrives below.
    Model().DiscardItem(SMALL, 1);
    EXPECT_EQ(Model().GetItemAmount(SMALL), 2);
    m_items->clear();

    Service().OnItemRecordUpdated()(SMALL, 0);
    EXPECT_EQ(Model().GetItemAmount(SMALL), 0);
    // The signal carries a record with amount 0 although the model no longer lists one, so
    // listeners can still tell which item ran out.
    ASSERT_EQ(m_items->size(), 1u);
    EXPECT_EQ(m_items->back().ItemRecord->Amount(), 0);
    EXPECT_EQ(m_items->back().TargetCharacter, Common::Character::CHARACTER_UNSET);
    for (const auto& record : Model().ItemRecords())
        EXPECT_NE(record->ItemType(), SMALL);
    Settle(); // The discard's reply finds nothing left to give back.
    EXPECT_EQ(Model().GetItemAmount(SMALL), 0);
}

TEST_F(InventoryTest, AnItemWithoutATemplateGetsItsDataWhenTheTemplatesArrive)
{
    Service().OnItemRecordUpdated()(ItemType::ITEM_PASS, 2);
    ASSERT_EQ(Model().ItemRecords().size(), 1u);
    EXPECT_EQ(Model().ItemRecords()[0]->ItemData().Category, ItemCategory::None);

    ItemGameMasterTemplates templates;
    ItemData pass;
    pass.Name = "ID_ITEM_PASS";
    pass.Category = ItemCategory::Pass;
    templates.SetItem(ItemType::ITEM_PASS, pass);
    // The existing record is filled in when the templates arrive; no new amount from the server is
    // needed.
    Model().OnSignalFired(GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>{Ref(&templates)});
    EXPECT_EQ(Model().ItemRecords()[0]->ItemData().Name, "ID_ITEM_PASS");
    EXPECT_EQ(Model().ItemRecords()[0]->ItemData().Category, ItemCategory::Pass);
}

// The first request goes out at 0 s, and the call at 1 s is answered locally. The refresh at about
// 4 s is the second request. The call at about 7 s is still held back, being only 3 s after that
// reply, and the one at about 12.5 s is sent as the third.
TEST_F(InventoryTest, RefreshesOnDemandAtMostOncePerPeriodCountingEveryReply)
{
    int answered = 0;
    const auto count = Unowned([&] { ++answered; });
    Model().GetInventory(count);
    RunSeconds(1);
    Model().GetInventory(count); // Within the period: answered at once, not sent.
    // Checked without letting time run, so the callback of a held-back call must run inside the
    // call itself.
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(GetServer().Count(GET_INVENTORY), 1);

    RunSeconds(3);
    Refresh(); // Any reply restarts the period.
    RunSeconds(3);
    Model().GetInventory(count);
    EXPECT_EQ(GetServer().Count(GET_INVENTORY), 2);
    RunSeconds(5.5);
    Model().GetInventory(count);
    Settle();
    EXPECT_EQ(GetServer().Count(GET_INVENTORY), 3);

    Model().OnSignalFired(GameStateDidHardResetSignal{}); // Rate-limited like the others.
    Settle();
    EXPECT_EQ(GetServer().Count(GET_INVENTORY), 3);
}

TEST_F(InventoryTest, OnlyARevealedRegionFetchesTheDeltaAndThatAtOnce)
{
    // This fetch starts the waiting period, so the second request below also shows that a region's
    // fetch is not held back by it.
    Refresh();
    Model().OnSignalFired(MapRegionStateDidChangeSignal{.RegionID = "r", .CurrentState = RegionState(4)});
    Settle();
    EXPECT_EQ(GetServer().Count(GET_INVENTORY), 1);
    Model().OnSignalFired(MapRegionStateDidChangeSignal{.RegionID = "r", .CurrentState = RegionState(3)});
    Settle();
    EXPECT_EQ(GetServer().Count(GET_INVENTORY), 2);
}

TEST_F(InventoryTest, AnAlwaysUnlockedRelicIsNotKeptYetStillSignals)
{
    const auto& relics = Record<RelicItemRecordDidUpdateSignal>();
    Relic::RelicItemProto open{.Id = 5};
    open.UnlockProgress.Mutable().SetIsAlwaysUnlocked(true);
    Relic::RelicItemProto locked{.Id = 6};
    locked.UnlockProgress.Mutable().MutablePacewellUnlockProgress().RequiredKmWalked = 5;
    Service().OnRelicItemRecordUpdated()(open);
    // Both relics are signalled, in this order, but only the locked one enters the cache.
    Service().OnRelicItemRecordUpdated()(locked);
    EXPECT_FALSE(Model().RelicItems().TryGet(5));
    ASSERT_TRUE(Model().RelicItems().TryGet(6));
    ASSERT_EQ(relics.size(), 2u);
    // Compares the pointers: a listener that changes the record it was given does not change the
    // cached one.
    EXPECT_NE(relics[1].RelicItemInventoryRecord, *Model().RelicItems().TryGet(6)); // A copy of its own.
}

TEST_F(InventoryTest, ModItemsFeatureUnlocksAndCostsAnswerFromTheCaches)
{
    const auto& mods = Record<CharacterModRecordDidUpdateSignal>();
    // Building the update from a bare id makes it a removal, and the resulting signal has no mod.
    Service().OnCharacterModItemUpdated()(CharacterModItemUpdate(int64_t{9}));
    ASSERT_EQ(mods.size(), 1u);
    EXPECT_EQ(mods[0].UpdateType, InventoryUpdateType::Removed);
    EXPECT_FALSE(mods[0].Mod);

    Common::GameFeatureUnlocksProto unlocks;
    // One feature is listed as not unlocked and the other is not listed at all; both must read as
    // locked.
    unlocks.FeatureUnlocks = {{int32_t(Unlock::GameFeatureUnlock::GAME_FEATURE_UNLOCK_RAIDS), false}};
    Service().OnFeatureUnlocksUpdated()(unlocks);
    EXPECT_FALSE(Model().IsFeatureUnlocked(Unlock::GameFeatureUnlock::GAME_FEATURE_UNLOCK_RAIDS));
    EXPECT_FALSE(Model().IsFeatureUnlocked(Unlock::GameFeatureUnlock::GAME_FEATURE_UNLOCK_TITANS));

    const auto blue = Common::QuoriteType(1);
    const auto build = Common::MapResourceType::MAP_RESOURCE_BUILD;
    // The 60 Quorite cover the cost of 50 throughout, so the map resource alone decides: 19 of 20
    // is too few, and exactly 20 is enough.
    Service().OnQuoriteCountUpdated()(blue, 60);
    const std::vector<CostItem> quoriteAndBuild{{CostItem::ItemType::Quorite, int32_t(blue), 50},
                                                {CostItem::ItemType::MapResource, int32_t(build), 20}};
    const std::vector<CostItem> quoriteAndItem{{CostItem::ItemType::Quorite, int32_t(blue), 50},
                                               {CostItem::ItemType::Item, int32_t(SMALL), 1}};
    Service().OnMapResourceCountUpdated()(build, 19);
    EXPECT_FALSE(Model().CanAffordCost(quoriteAndBuild));
    Service().OnMapResourceCountUpdated()(build, 20);
    EXPECT_TRUE(Model().CanAffordCost(quoriteAndBuild));
    // No kit was ever fetched in this test, and the cost that includes one still passes.
    EXPECT_TRUE(Model().CanAffordCost(quoriteAndItem)); // Items are not compared.
    EXPECT_TRUE(Model().CanAffordCost({}));
}

} // namespace

} // namespace Tavro
