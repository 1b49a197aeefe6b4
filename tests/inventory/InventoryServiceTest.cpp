/*
 * Checks how the inventory service turns the server's replies into events, statuses, log entries
 * and its stored timestamp. A test replaces the sandbox's handler for one method, sends a request
 * and runs until the callback has been called; only then does it compare what was heard. Listeners
 * are attached before the request, since the events are raised while the reply is handled.
 * Expected failures are also looked up in the error log by a part of their text.
 */
#include "protocol/common/CorvaneInventory.h"
#include "protocol/core/Rpc.h"
#include "protocol/item/ItemRpc.h"
#include "protocol/tutorial/TutorialRpc.h"
#include "tests/inventory/InventoryFixture.h"

namespace Tavro {

namespace {

using namespace Corvane::SharedProtos;
using Veltrix::Platform::Inventory::GetInventoryProto;
using Veltrix::Platform::Inventory::GetInventoryResponseProto;
using Veltrix::Platform::Inventory::InventoryItemProto;

// The item travels as serialised bytes inside the entry, which is why a test can also send bytes
// that do not parse.
InventoryItemProto Entry(const Common::CorvaneInventoryItemProto& item)
{
    InventoryItemProto entry;
    entry.SetItem(item.ToBytes());
    return entry;
}

// A deletion carries only the key of what is gone, not the item.
InventoryItemProto Deleted(const Common::CorvaneInventoryKeyProto& key)
{
    InventoryItemProto entry;
    entry.SetDeletedItemKey(key.ToBytes());
    return entry;
}

class InventoryServiceTest : public InventoryFixture {
protected:
    /// The server answers every delta request with this reply.
    void Answer(GetInventoryResponseProto reply)
    {
        // The reply is captured by value because the handler outlives this call; each request gets
        // a fresh copy.
        GetServer().On<GET_INVENTORY>([reply](Sandbox::Call&, const GetInventoryProto&) { return reply; });
    }
};

TEST_F(InventoryServiceTest, EachRequestCarriesTheTimestampOfTheLastGoodReply)
{
    Refresh();
    const int64_t stamped = Service().LatestInventoryTimestamp();
    EXPECT_GT(stamped, 0);
    // The request's callback runs after a failed reply too; otherwise the next Refresh would time
    // out.
    Answer({.Success = false});
    Refresh();
    EXPECT_EQ(TakeErrors("Inventory Update Error: Failed to fetch player inventory"), 1);
    Refresh();
    TakeErrors("Inventory Update Error");

    // The first request goes out with 0, as no reply has come yet. The second and third both carry
    // the first reply's stamp, because the failure between them does not change it.
    const auto sent = GetServer().Received<GET_INVENTORY>();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].TimestampMillis, 0);
    EXPECT_EQ(sent[1].TimestampMillis, stamped);
    EXPECT_EQ(sent[2].TimestampMillis, stamped); // A failed reply moves nothing.
    EXPECT_EQ(Service().LatestInventoryTimestamp(), stamped);
}

// Sends seven entries in one delta, the broken one first, so that stopping at it would lose all
// the others. The potion gives one event, the three Quorite amounts give three, and the loadouts
// give one for the buddy and one for each of the two loadouts. The removed mod is recorded apart,
// and the removed relic and the empty entry add nothing to either list.
TEST_F(InventoryServiceTest, AnEntryThatDoesNotDecodeIsSkippedAndTheRestStillArrive)
{
    Common::CorvaneInventoryItemProto potion, quorite, loadouts;
    potion.SetItem({.ItemType = Item::ItemType::ITEM_HEALTH_LARGE, .Count = 4});
    quorite.MutablePlayerQuorite().Quorite = {{1, 10}, {2, 20}, {5, 30}};
    loadouts.MutableCharacterLoadouts().BuddyCharacter = characterloadout::BuddyCharacterProto{};
    loadouts.MutableCharacterLoadouts().CharacterLoadout = {{1, {}}, {2, {}}};
    InventoryItemProto garbled;
    garbled.SetItem(Bytes{0xff, 0xff, 0xff});
    Common::CorvaneInventoryKeyProto removedMod, removedRelic;
    removedMod.SetCharacterModItemId(42);
    removedRelic.SetRelicItemId(7);
    Answer({.Success = true,
            .InventoryDelta = Veltrix::Platform::Inventory::InventoryDeltaProto{
                .NewTimestamp = 1000,
                .InventoryItem = {garbled, Entry(potion), Entry(quorite), Entry(loadouts), Deleted(removedMod),
                                  Deleted(removedRelic), InventoryItemProto{}}}});

    std::vector<std::string> heard;
    // Makes a listener that accepts any arguments and only notes its label, so one list shows the
    // order across events of different types.
    const auto note = [&](std::string what) { return Unowned([&heard, what](auto&&...) { heard.push_back(what); }); };
    Service().OnItemRecordUpdated() += note("item");
    Service().OnQuoriteCountUpdated() += note("quorite");
    Service().OnBuddyCharacterUpdated() += note("buddy");
    Service().OnCharacterLoadoutUpdated() += note("loadout");
    std::vector<CharacterModItemUpdate> mods;
    Service().OnCharacterModItemUpdated() +=
        Unowned([&](const CharacterModItemUpdate& update) { mods.push_back(update); });
    Service().OnInventoryUpdated() += note("end");
    Refresh();

    // Only the garbled bytes count as undecodable; the entry with neither an item nor a key logs
    // no such error.
    EXPECT_EQ(TakeErrors("skipped an entry that does not decode"), 1);
    // The label "end" comes last: the closing event is raised after the entries' own events.
    EXPECT_THAT(heard,
                testing::ElementsAre("item", "quorite", "quorite", "quorite", "buddy", "loadout", "loadout", "end"));
    ASSERT_EQ(mods.size(), 1u); // A removed relic is not the mods' business.
    EXPECT_EQ(mods[0].UpdateType, InventoryUpdateType::Removed);
    EXPECT_EQ(mods[0].ID, 42);
    // A removal has nothing but the id to offer, so listeners must not expect a proto with it.
    EXPECT_FALSE(mods[0].Proto);
    EXPECT_EQ(Model().GetItemAmount(Item::ItemType::ITEM_HEALTH_LARGE), 4);
    // The skipped entry does not hold the timestamp back, so the next request would not ask for it
    // again.
    EXPECT_EQ(Service().LatestInventoryTimestamp(), 1000);
}

// Each row gives the server's status, the status the caller gets and the error text, with null
// where the log is not checked. The last row has no local counterpart and arrives as None.
TEST_F(InventoryServiceTest, UseCharacterItemMapsTheServersStatusesAndLogsTheErrors)
{
    using Status = item::UseCharacterItemOutProto::Types::Status;
    const std::tuple<Status, UseCharacterItemStatus, const char*> cases[] = {
        {Status::SUCCESS, UseCharacterItemStatus::Success, nullptr},
        {Status::ERROR_INVALID_CHARACTER, UseCharacterItemStatus::Error_InvalidCharacter,
         "Invalid character 'CHARACTER_KESTRIN'"},
        {Status::ERROR_INVALID_ITEM, UseCharacterItemStatus::Error_InvalidItem, "Invalid item 'ITEM_HEALTH_SMALL'"},
        {Status::ERROR_INSUFFICIENT_ITEMS, UseCharacterItemStatus::Error_InsufficientItems, "Insufficient items"},
        {Status::ERROR_CANNOT_HEAL, UseCharacterItemStatus::Error_CannotHeal, "Can't heal"},
        {Status::ERROR_CHARACTER_LOADOUT_NOT_IN_INVENTORY, UseCharacterItemStatus::None, nullptr},
    };
    for (const auto& [wire, local, logged] : cases) {
        GetServer().On<Protos::Method::USE_CHARACTER_ITEM>([wire](Sandbox::Call&, const item::UseCharacterItemProto&) {
            return item::UseCharacterItemOutProto{.Status = wire};
        });
        // An optional is needed because None is itself a valid answer and could not mark "not
        // answered yet".
        std::optional<UseCharacterItemStatus> status;
        Service().UseCharacterItem(Item::ItemType::ITEM_HEALTH_SMALL, Common::Character::CHARACTER_KESTRIN,
                                   Unowned([&](const UseCharacterItemResult& result) { status = result.Status; }));
        ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
        EXPECT_EQ(*status, local);
        if (logged)
            EXPECT_EQ(TakeErrors(logged), 1) << logged;
    }
}

// What the caller gets and what is announced to listeners are separate. When the tutorial was
// already completed, the thread in the reply is still announced as added, but the caller receives
// null and an error is logged. A success without a thread gives null, no announcement and no
// error.
TEST_F(InventoryServiceTest, ATutorialThreadIsShownOnlyWhenASuccessCarriesIt)
{
    using Reply = Tutorial::TutorialAddContactThreadOutProto;
    using Status = Reply::Types::Status;
    Contact::ContactThreadDetailsProto thread{.ThreadId = 77};
    thread.Thread = Contact::ContactThreadProto{.ThreadId = 77};
    // Reply status, whether it carries the thread; then the thread handed on and whether it is added.
    const std::tuple<Status, bool, std::optional<int64_t>, bool> cases[] = {
        {Status::SUCCESS, true, 77, true},
        {Status::SUCCESS, false, std::nullopt, false},
        {Status::ERROR_TUTORIAL_ALREADY_COMPLETED, true, std::nullopt, true},
        {Status::ERROR_NO_CONTACT_THREAD_FOR_TUTORIAL, false, std::nullopt, false},
    };
    for (const auto& [status, carriesThread, shown, added] : cases) {
        Reply reply{.Status = status};
        if (carriesThread)
            reply.ContactThreadDetails = thread;
        GetServer().On<Protos::Method::TUTORIAL_ADD_CONTACT_THREAD>(
            [reply](Sandbox::Call&, const Tutorial::TutorialAddContactThreadProto&) { return reply; });
        int addedCount = 0;
        // Kept in a variable so that the same listener can be detached below. It refers to this
        // round's counter, which is gone in the next round.
        const auto onAdded = Unowned([&](const ContactThread&) { ++addedCount; });
        Service().OnContactThreadAdded() += onAdded;
        // The outer optional says whether the callback ran, the inner one whether it brought a
        // thread.
        std::optional<std::optional<int64_t>> handedOn;
        Service().GetTutorialContactThreadsRequest(
            PlayerTutorialType::Combat, Unowned([&](const ContactThreadDetails* details) {
                // Both branches yield the inner optional, so null details still fill the outer
                // one. Assigning a bare nullopt would leave the outer one empty, and the wait
                // below would time out.
                handedOn = details ? std::optional(details->ThreadID) : std::nullopt;
            }));
        ASSERT_TRUE(RunUntil([&] { return handedOn.has_value(); }));
        Service().OnContactThreadAdded() -= onAdded;
        EXPECT_EQ(*handedOn, shown) << static_cast<int>(status) << carriesThread;
        EXPECT_EQ(addedCount, added ? 1 : 0) << static_cast<int>(status) << carriesThread;
        // Any status but success logs the error, even the one whose thread is announced.
        EXPECT_EQ(TakeErrors("Unable to retrieve tutorial contact threads"), status == Status::SUCCESS ? 0 : 1);
    }
}

} // namespace

} // namespace Tavro
