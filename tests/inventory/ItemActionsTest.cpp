/*
 * Checks the actions that spend items and relics when the client and the server disagree. For
 * items the model shows the server's last amount less the steps still pending; a new amount from
 * the server replaces both, and a refusal gives back what is still pending. Relics leave the
 * caches only once a reply agrees. The tests change the bag on the server without telling the
 * client, or delay a reply, to choose which of refusal and delta arrives first. Each test starts
 * from a fetched bag with the item signals cleared.
 */
#include "protocol/core/Rpc.h"
#include "protocol/item/ItemRpc.h"
#include "protocol/relic/RelicRpc.h"
#include "tests/inventory/InventoryFixture.h"

namespace Tavro {

namespace {

using namespace Corvane::SharedProtos;
using Item::ItemType;
using Sandbox::Fault;

constexpr auto SMALL = ItemType::ITEM_HEALTH_SMALL;
constexpr auto LARGE = ItemType::ITEM_HEALTH_LARGE;
constexpr auto STORY = ItemType::ITEM_STORY_TEST; // The server never lets these go.
constexpr auto KESTRIN = Common::Character::CHARACTER_KESTRIN;

class ItemActionsTest : public InventoryFixture {
protected:
    ItemActionsTest()
    {
        Refresh();
        m_items->clear();
    }

    std::vector<UseCharacterItemStatus> m_heals;
    // Notes only the status, in the order the answers come, so one list can serve several heals in
    // flight.
    IInventory::UseCharacterItemCallback Heard()
    {
        return Unowned([this](const UseCharacterItemResult& result, const std::shared_ptr<IItemInventoryRecord>&,
                              ItemUsedLocation, Common::Character) { m_heals.push_back(result.Status); });
    }
};

// Starting from 2 kits, two heals show 1 and then 0, and the third is refused by the model itself.
// That refusal is therefore the first status heard, it fires no item signal, and the server sees
// only two requests.
TEST_F(ItemActionsTest, HealsCountDownAtOnceAndTheServersAmountSettlesThem)
{
    OnServer([](Sandbox::PlayerInventory& inventory) { inventory.SetItems(SMALL, 2); });
    Refresh();
    m_items->clear();
    Model().UseCharacterItem(SMALL, KESTRIN, Heard(), ItemUsedLocation::ItemDetailsView);
    EXPECT_EQ(Model().GetItemAmount(SMALL), 1);
    Model().UseCharacterItem(SMALL, KESTRIN, Heard(), ItemUsedLocation::ItemDetailsView);
    EXPECT_EQ(Model().GetItemAmount(SMALL), 0);
    Model().UseCharacterItem(SMALL, KESTRIN, Heard(), ItemUsedLocation::ItemDetailsView);
    EXPECT_THAT(m_heals, testing::ElementsAre(UseCharacterItemStatus::Error_InsufficientItems));
    ASSERT_EQ(m_items->size(), 2u);
    EXPECT_EQ(m_items->back().TargetCharacter, KESTRIN);
    EXPECT_EQ(m_items->back().ItemUsedLocation, ItemUsedLocation::ItemDetailsView);

    Settle();
    // One local refusal and two replies from the server.
    EXPECT_EQ(m_heals.size(), 3u);
    EXPECT_EQ(Model().GetItemAmount(SMALL), 0); // Still predicted, until the server says so.
    Refresh();
    EXPECT_EQ(Model().GetItemAmount(SMALL), 0);
    EXPECT_EQ(GetServer().Count(Protos::Method::USE_CHARACTER_ITEM), 2);
}

// The client believes in 3 kits while the server has 1, so the first heal succeeds and the second
// is refused. The refusal drops both predicted steps, not just its own: the count goes from 1 back
// to 3, although the server now has none. The next delta corrects it to 0.
TEST_F(ItemActionsTest, ARefusedHealDropsEveryPendingStep)
{
    OnServer([](Sandbox::PlayerInventory& inventory) { inventory.SetItems(SMALL, 1); }); // Unknown to the client.
    Model().UseCharacterItem(SMALL, KESTRIN, Heard(), ItemUsedLocation::None);
    Model().UseCharacterItem(SMALL, KESTRIN, Heard(), ItemUsedLocation::PreCombatView);
    EXPECT_EQ(Model().GetItemAmount(SMALL), 1);
    // Clears the signals of the two predicted steps. The single signal counted below is the
    // refusal's, so the successful reply fired none.
    m_items->clear();
    Settle();
    // The screens hear the refused heal come back with its reply, for the robot and place it was used on.
    ASSERT_EQ(m_items->size(), 1u);
    EXPECT_EQ(m_items->back().ItemRecord->Amount(), 3);
    EXPECT_EQ(m_items->back().TargetCharacter, KESTRIN);
    EXPECT_EQ(m_items->back().ItemUsedLocation, ItemUsedLocation::PreCombatView);
    EXPECT_EQ(TakeErrors("Failed to use character item: Insufficient items"), 1);
    EXPECT_THAT(m_heals,
                testing::ElementsAre(UseCharacterItemStatus::Success, UseCharacterItemStatus::Error_InsufficientItems));
    EXPECT_EQ(Model().GetItemAmount(SMALL), 3); // The last amount the server gave, until it gives the next.
    Refresh();
    EXPECT_EQ(Model().GetItemAmount(SMALL), 0);
}

TEST_F(ItemActionsTest, DiscardingShowsAtOnceAndARefusalGivesBackOnlyWhatIsPending)
{
    Model().DiscardItem(SMALL, 4); // More than there are: nothing happens.
    EXPECT_EQ(Model().GetItemAmount(SMALL), 3);
    EXPECT_TRUE(m_items->empty());

    Model().DiscardItem(SMALL, 3);
    EXPECT_EQ(Model().GetItemAmount(SMALL), 0);
    Settle();
    Refresh();
    EXPECT_EQ(Model().GetItemAmount(SMALL), 0);

    // The server has fewer than the client believes: the discard is refused.
    OnServer([](Sandbox::PlayerInventory& inventory) { inventory.SetItems(LARGE, 0); });
    m_items->clear();
    Model().DiscardItem(LARGE, 1);
    Settle();
    EXPECT_EQ(TakeErrors("Failed to Discard Item: ERROR_INSUFFICIENT_ITEMS"), 1);
    EXPECT_EQ(Model().GetItemAmount(LARGE), 1);
    // The screens hear the count come back with the refusal, before any delta.
    ASSERT_EQ(m_items->size(), 2u);
    EXPECT_EQ(m_items->back().ItemRecord->Amount(), 1);
    ASSERT_EQ(m_toasts->size(), 1u);
    EXPECT_EQ(m_toasts->back().Message, "Failed to Discard Item");
    EXPECT_EQ(m_toasts->back().Type, UIToastType::Error);

    // Here the server's amount arrives before the refusal: nothing is pending, so nothing is given back.
    OnServer([](Sandbox::PlayerInventory& inventory) { inventory.SetItems(ItemType::ITEM_HEALTH_MEDIUM, 1); });
    // Holds back the refusal of this one discard, so that the refresh below is answered first.
    GetServer().Inject(Protos::Method::DISCARD_ITEM, Fault::Delay(2), {.times = 1});
    Model().DiscardItem(ItemType::ITEM_HEALTH_MEDIUM, 2);
    Refresh();
    EXPECT_EQ(Model().GetItemAmount(ItemType::ITEM_HEALTH_MEDIUM), 1);
    RunSeconds(3);
    EXPECT_EQ(TakeErrors("Failed to Discard Item"), 1);
    // The server's 1 already replaced the prediction. Giving the two discarded kits back on top of
    // it would show 3.
    EXPECT_EQ(Model().GetItemAmount(ItemType::ITEM_HEALTH_MEDIUM), 1);

    // Nor does a refusal take back the step of a later discard that is still pending.
    OnServer([](Sandbox::PlayerInventory& inventory) { inventory.SetItems(STORY, 2); });
    Refresh();
    // Two refusals are set to arrive apart. The repeated amount settles the first discard, and the
    // second is then made with a longer delay. After 3 s the first refusal is in and must leave
    // the second's step alone, so the count stays 1; 2 s later the second refusal brings it back
    // to 2.
    GetServer().Inject(Protos::Method::DISCARD_ITEM, Fault::Delay(2), {.times = 1});
    Model().DiscardItem(STORY, 1);
    OnServer([](Sandbox::PlayerInventory& inventory) { inventory.SetItems(STORY, 2); }); // Reported again.
    Refresh();
    EXPECT_EQ(Model().GetItemAmount(STORY), 2);
    GetServer().Inject(Protos::Method::DISCARD_ITEM, Fault::Delay(4), {.times = 1});
    Model().DiscardItem(STORY, 1);
    EXPECT_EQ(Model().GetItemAmount(STORY), 1);
    RunSeconds(3);
    EXPECT_EQ(TakeErrors("Failed to Discard Item"), 1);
    EXPECT_EQ(Model().GetItemAmount(STORY), 1);
    RunSeconds(2);
    EXPECT_EQ(TakeErrors("Failed to Discard Item"), 1);
    EXPECT_EQ(Model().GetItemAmount(STORY), 2);
}

TEST_F(ItemActionsTest, AnXpAcceleratorComesBackOnARefusalAndGoesOnSuccess)
{
    std::vector<IInventory::XpAcceleratorStatus> statuses;
    const auto heard = Unowned([&](IInventory::XpAcceleratorStatus status) { statuses.push_back(status); });
    // The callback runs inside the call, before any reply could arrive.
    Model().UseXPAccelerator(ItemType::ITEM_PASS, heard); // None held.
    EXPECT_THAT(statuses, testing::ElementsAre(IInventory::XpAcceleratorStatus::ERROR_INSUFFICIENT_ITEMS));

    // This handler refuses whatever it is asked, so an ordinary kit will do as the item: the count
    // goes from 3 to 2 and back.
    GetServer().On<Protos::Method::USE_XP_ACCELERATOR_ITEM>([](Sandbox::Call&, const item::UseXpAcceleratorItemProto&) {
        return item::UseXpAcceleratorItemOutProto{
            .Status = item::UseXpAcceleratorItemOutProto::Types::Status::ERROR_ACTIVE_BOOST_IN_USE};
    });
    Model().UseXPAccelerator(SMALL, heard);
    EXPECT_EQ(Model().GetItemAmount(SMALL), 2);
    Settle();
    EXPECT_EQ(Model().GetItemAmount(SMALL), 3);
    EXPECT_EQ(statuses.back(), IInventory::XpAcceleratorStatus::ERROR_ACTIVE_BOOST_IN_USE);
}

TEST_F(ItemActionsTest, RelicActionsChangeTheCachesOnlyWhenTheServerAgrees)
{
    using RemoveStatus = Relic::RemoveRelicOutProto::Types::Status;
    Relic::RelicItemProto cartridge{.Id = 11};
    cartridge.UnlockProgress.Mutable().MutablePacewellUnlockProgress().RequiredKmWalked = 5;
    // Relic and unlocker are put into the client's caches by raising events, so the sandbox's bag
    // does not hold them. The handlers below therefore make up their replies, using the same ids.
    Service().OnRelicItemRecordUpdated()(cartridge);
    Relic::RelicUnlockerItemProto unlocker{.Id = 21};
    unlocker.Durability.Mutable().SetLimitedNumUnlocks(2);
    Service().OnRelicUnlockersUpdated()(unlocker);

    RemoveStatus removal = RemoveStatus::ERROR_INVALID_RELIC;
    GetServer().On<Protos::Method::REMOVE_RELIC>([&](Sandbox::Call&, const Relic::RemoveRelicProto& request) {
        Relic::RemoveRelicOutProto reply{.Status = removal};
        // The refusal names the relic as well, which shows that the model goes by the status and
        // not by the presence of a removed item.
        reply.RemovedRelicItem.Mutable().Id = request.RelicItemId;
        return reply;
    });
    Model().RemoveRelic(11, {});
    Settle();
    EXPECT_EQ(TakeErrors("Failed opening geode: ERROR_INVALID_RELIC"), 1);
    EXPECT_TRUE(Model().RelicItems().TryGet(11));
    EXPECT_EQ(m_toasts->back().Message, "Failed to remove Encrypted Cartridge.");

    // Opening uses up the unlocker's last unlock, so it goes too.
    const auto& used = Record<RelicItemDidGetUsedSignal>();
    GetServer().On<Protos::Method::USE_RELIC>([](Sandbox::Call&, const Relic::UseRelicProto& request) {
        Relic::UseRelicOutProto reply{.Status = Relic::UseRelicOutProto::Types::Status::SUCCESS};
        reply.UsedRelicItem.Mutable().Id = request.RelicItemId;
        auto& spent = reply.UsedRelicUnlockerItem.Mutable();
        spent.Id = 21;
        // Two unlocks allowed and two used leave none, so the model drops unlocker 21 along with
        // the opened relic 11.
        spent.Durability.Mutable().SetLimitedNumUnlocks(2);
        spent.Durability.Mutable().NumUnlocksUsed = 2;
        return reply;
    });
    std::optional<bool> opened;
    Model().UseRelic(**Model().RelicItems().TryGet(11), "region",
                     Unowned([&](const OpenRelicResult& result) { opened = result.DidSucceed(); }));
    Settle();
    EXPECT_EQ(opened, true);
    EXPECT_FALSE(Model().RelicItems().TryGet(11));
    EXPECT_FALSE(Model().RelicUnlockerItems().TryGet(21));
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].RelicItemID, 11);
    EXPECT_EQ(GetServer().Received<Protos::Method::USE_RELIC>().at(0).GameRegionId, "region");
}

} // namespace

} // namespace Tavro
