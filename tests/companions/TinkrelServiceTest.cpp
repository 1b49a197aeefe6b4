/*
 * Runs the companion service and raw companion requests against the sandbox server, covering three
 * generations of companions. A test usually prepares the player's inventory directly on the
 * server, sends a request, runs until the reply arrives and then compares the status with what the
 * server now holds. Some calls go through the service, which reduces replies to simple results;
 * others go straight to the RPC layer, where the exact status can be seen. Many steps build on the
 * state left by the previous one, so their order matters.
 */
#include "companions/VXTinkrelService.h"
#include "protocol/core/Rpc.h"
#include "protocol/tinkrel/TinkrelRpc.h"
#include "protocol/tinkrel/TinkrelV2Rpc.h"
#include "protocol/tinkrel/TinkrelV3Rpc.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

using namespace Corvane::SharedProtos;
using Tinkrel::LevelUpTinkrelOutProto;
using Tinkrel::TinkrelV3Type;
using LevelUpStatus = LevelUpTinkrelOutProto::Types::Status;
constexpr TinkrelV3Type SPARK = TinkrelV3Type::TINKRELV3_FIRST_COMPANION_ABILITY_1;

/// The companion service against the sandbox, which keeps the player's companions by kind.
class TinkrelServiceTest : public RPCTest {
protected:
    // Connect comes last, once the RPC layer and the service are in place. The account it returns
    // is what OnServer uses to find the player.
    TinkrelServiceTest()
    {
        InstallRPC();
        GetContainer().Bind<VXTinkrelService>().WithInterfaces();
        m_account = Connect();
    }

    static ITinkrelService& Service() { return *Resolve<ITinkrelService>(); }

    // The wrapper is returned by value but works on the server's own account: what a test grants
    // through it counts for the next request, and changes made by requests can be read back from
    // it. The account pointer is dereferenced, so the player must have connected.
    Sandbox::PlayerInventory OnServer()
    {
        return Sandbox::PlayerInventory(GetServer(), *GetServer().GetAccount(m_account));
    }

    // Turns the callback into a plain return value. The callback writes into a local, so the
    // method runs the game until the reply is there. If none comes, the expectation fails and a
    // default reply is returned, which avoids reading an empty optional.
    LevelUpTinkrelOutProto LevelUp(TinkrelV3Type type)
    {
        std::optional<LevelUpTinkrelOutProto> reply;
        Service().LevelUpTinkrel(type, Unowned([&](const LevelUpTinkrelOutProto& proto) { reply = proto; }));
        EXPECT_TRUE(RunUntil([&] { return reply.has_value(); }));
        return reply.value_or(LevelUpTinkrelOutProto{});
    }

    /// Sends a request of the method and waits for its reply.
    template <Protos::Method M>
    Protocol::ReplyOf<M> Ask(Protocol::RequestOf<M> request)
    {
        // This bypasses the companion service, so a test sees the server's full reply and can send
        // requests the service might not offer.
        std::optional<Protocol::ReplyOf<M>> reply;
        Rpc().Send<M>(std::move(request), Unowned([&](const Protocol::ReplyOf<M>& answer) { reply = answer; }));
        EXPECT_TRUE(RunUntil([&] { return reply.has_value(); }));
        return reply.value_or(Protocol::ReplyOf<M>{});
    }

    std::string m_account;
};

TEST_F(TinkrelServiceTest, ALevelUpNeedsTheShardsAndTheQuoriteAndStopsAtTheLastLevel)
{
    // The player does not have the kind yet. The shards granted next are what put it in the
    // inventory, at level 1.
    EXPECT_EQ(LevelUp(SPARK).Status, LevelUpStatus::ERROR_TYPE_NOT_IN_INVENTORY);
    auto inventory = OnServer();
    Sandbox::GrantTinkrelShards(inventory, SPARK, 2);
    EXPECT_EQ(LevelUp(SPARK).Status, LevelUpStatus::ERROR_INSUFFICIENT_SHARDS);

    // The third shard meets the first step's price, so the refusal moves on from shards to
    // quorite, which is set exactly one short.
    Sandbox::GrantTinkrelShards(inventory, SPARK, 1);
    const auto pure = Common::QuoriteType::QUORITE_PURE;
    inventory.SetQuorite(pure, Sandbox::TINKREL_LEVEL_UP_QUORITE[0] - 1);
    EXPECT_EQ(LevelUp(SPARK).Status, LevelUpStatus::ERROR_CANNOT_AFFORD_COST);

    inventory.SetQuorite(pure, 1000);
    const LevelUpTinkrelOutProto upgraded = LevelUp(SPARK);
    ASSERT_EQ(upgraded.Status, LevelUpStatus::SUCCESS);
    ASSERT_TRUE(upgraded.UpgradedTinkrel);
    EXPECT_EQ(upgraded.UpgradedTinkrel->Level, 2);
    // Three shards were granted and none is left, so the step costs three and the refused attempts
    // before it took nothing.
    EXPECT_EQ(upgraded.UpgradedTinkrel->ShardCount, 0);
    EXPECT_EQ(inventory.Quorite(pure), 1000 - Sandbox::TINKREL_LEVEL_UP_QUORITE[0]);

    // Five more shards, with the quorite left over, pay for the step from level 2 to 3. The next
    // request is refused because of the level, and the last check shows it changed nothing.
    Sandbox::GrantTinkrelShards(inventory, SPARK, 5);
    EXPECT_EQ(LevelUp(SPARK).Status, LevelUpStatus::SUCCESS);
    EXPECT_EQ(LevelUp(SPARK).Status, LevelUpStatus::ERROR_ALREADY_MAX_LEVEL);
    EXPECT_EQ(Sandbox::TinkrelOf(inventory, SPARK)->Level, 3);
}

TEST_F(TinkrelServiceTest, CardDetailsComeForEveryKnownKindOwnedOrNot)
{
    using DetailsStatus = Tinkrel::TinkrelCombatCardDetailsProto::Types::Status;
    auto inventory = OnServer();
    // Level 2 makes the owned card differ from the one a new companion has. The last two digits of
    // a card number are the level less one: 1 for this companion and 0 for the unowned kind at
    // level 1.
    Sandbox::SetTinkrel(inventory, {.Type = SPARK, .Level = 2});
    const auto unowned = TinkrelV3Type::TINKRELV3_BLOWBACK_ABILITY_1;
    // The reply has one entry for each requested kind, in the order of the request. The unset kind
    // is not dropped but keeps its place with an error status, so entries can be matched by index.
    const auto reply = Ask<Protos::Method::GET_TINKREL_COMBAT_CARD_DETAILS>(
        {.Type = {SPARK, unowned, TinkrelV3Type::TINKRELV3_UNSET}});
    ASSERT_EQ(reply.TinkrelCombatCardDetails.size(), 3u);
    const auto& owned = reply.TinkrelCombatCardDetails[0];
    const auto& fresh = reply.TinkrelCombatCardDetails[1];
    EXPECT_EQ(owned.Status, DetailsStatus::SUCCESS);
    // A kind the player does not own yet has the card it arrives with, at level 1, and the one after it.
    EXPECT_EQ(fresh.Status, DetailsStatus::SUCCESS);
    ASSERT_TRUE(fresh.CombatCard && fresh.UpgradedCombatCard);
    EXPECT_EQ(int32_t(fresh.UpgradedCombatCard->CombatCard), int32_t(fresh.CombatCard->CombatCard) + 1);
    EXPECT_EQ(int32_t(owned.CombatCard->CombatCard) % 100, 1) << "the owned kind's card is its level's";
    EXPECT_EQ(int32_t(fresh.CombatCard->CombatCard) % 100, 0);
    EXPECT_EQ(reply.TinkrelCombatCardDetails[2].Status, DetailsStatus::ERROR_INVALID_TINKREL_ID);
}

TEST_F(TinkrelServiceTest, FavouritesAndNicknamesReportOnlyWhetherTheServerAccepted)
{
    std::vector<bool> results;
    Service().ChangeFavoriteStatusOnTinkrel(7, true, Unowned([&](bool accepted) { results.push_back(accepted); }));
    Service().NicknameTinkrel(7, "Sparky", Unowned([&](bool accepted) { results.push_back(accepted); }));
    ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector<bool>{false, false})) << "no companion in the bag has that id";

    // Without a callback the request still goes, and its reply is dropped.
    Service().LevelUpTinkrel(SPARK, {});
    // The count shows only that the request reached the server. Settle then keeps the test going
    // so that the reply is dealt with before the fixture is taken down.
    ASSERT_TRUE(RunUntil([&] { return GetServer().Count(Protos::Method::LEVEL_UP_TINKREL) == 1; }));
    Settle();
}

TEST_F(TinkrelServiceTest, ARecycleOfACompanionThatIsAlreadyGoneCountsAsRecycled)
{
    std::optional<RecycleTinkrelStatus> status;
    Service().RecycleTinkrel(7, Unowned([&](RecycleTinkrelStatus result) { status = result; }));
    ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
    EXPECT_EQ(*status, RecycleTinkrelStatus::Success);

    using Status = Tinkrel::RecycleTinkrelOutProto::Types::Status;
    // Only a companion in use has a failure of its own; the other errors become FailureUnknown.
    // The conversion takes a plain number, so a status the enum does not name, such as 99, can be
    // tried as well.
    const std::pair<int32_t, RecycleTinkrelStatus> rows[] = {
        {int32_t(Status::UNSET), RecycleTinkrelStatus::FailureUnknown},
        {int32_t(Status::SUCCESS), RecycleTinkrelStatus::Success},
        {int32_t(Status::ERROR_TINKREL_IN_USE), RecycleTinkrelStatus::FailureInUse},
        {int32_t(Status::ERROR_INVENTORY_FULL), RecycleTinkrelStatus::FailureUnknown},
        {int32_t(Status::ERROR_RPC_DISABLED), RecycleTinkrelStatus::FailureUnknown},
        {99, RecycleTinkrelStatus::FailureUnknown},
    };
    for (const auto& [reply, expected] : rows)
        EXPECT_EQ(VXTinkrelService::ToRecycleStatus(reply), expected) << reply;
}

} // namespace
} // namespace Tavro

namespace Tavro {
namespace {

using Protos::Method;

TEST_F(TinkrelServiceTest, TheOlderCompanionsThatTheBagHoldsAreRenamedFittedAndRecycled)
{
    auto inventory = OnServer();
    Tinkrel::TinkrelV2Proto older{.Tinkrel = Tinkrel::Tinkrel::TINKREL_PIERCER, .TinkrelId = 7};
    // Two slots have the indexes 0 and 1, which makes index 2 below the first one out of bounds.
    // Neither slot is activated yet.
    older.TinkrelModItemSlot.resize(2);
    Sandbox::SetSecondGenerationTinkrel(inventory, older);
    Sandbox::SetTinkrelModItem(inventory, {.Id = 40, .TemplateId = "MOD_SPARK"});

    std::vector<bool> results;
    const auto record = [&](bool accepted) { results.push_back(accepted); };
    // The results are compared in request order: the favourite is accepted, the long name and the
    // blank one are refused, and "Sparky" is accepted. A refused name must not undo the favourite
    // set before it.
    Service().ChangeFavoriteStatusOnTinkrel(7, true, Unowned(record));
    Service().NicknameTinkrel(7, "A name far too long here", Unowned(record));
    Service().NicknameTinkrel(7, "  ", Unowned(record));
    Service().NicknameTinkrel(7, "Sparky", Unowned(record));
    ASSERT_TRUE(RunUntil([&] { return results.size() == 4; }));
    EXPECT_EQ(results, (std::vector<bool>{true, false, false, true}));
    // Reads the entry afresh on each call and returns a copy, so every check sees the server's
    // present state. The key ends in the companion's id, and the entry has to exist because the
    // result is dereferenced.
    const auto kept = [&] { return *inventory.State().entries.TryGet("TINKREL_V2_7")->Tinkrel(); };
    EXPECT_TRUE(kept().Favorite);
    EXPECT_EQ(kept().Nickname, "Sparky");

    using ActivateStatus = Tinkrel::ActivateTinkrelModSlotOutProto::Types::Status;
    using EquipStatus = Tinkrel::EquipTinkrelModItemOutProto::Types::Status;
    using EmptyStatus = Tinkrel::EmptyTinkrelModSlotOutProto::Types::Status;
    // Equipping needs an activated slot, so this fails although the item is in the bag.
    EXPECT_EQ((Ask<Method::EQUIP_TINKREL_MOD_ITEM>({.TinkrelId = 7, .ModItemId = 40}).Status),
              EquipStatus::ERROR_SLOT_NOT_ACTIVATED);
    EXPECT_EQ((Ask<Method::ACTIVATE_TINKREL_MOD_SLOT>({.TinkrelId = 7, .SlotIndex = 2}).Status),
              ActivateStatus::ERROR_TINKREL_SLOT_INDEX_OUT_OF_BOUNDS);
    // Requests without a SlotIndex all use the same default slot, so this activation is what the
    // following equip and empty requests depend on.
    EXPECT_EQ((Ask<Method::ACTIVATE_TINKREL_MOD_SLOT>({.TinkrelId = 7}).Status), ActivateStatus::SUCCESS);
    EXPECT_EQ((Ask<Method::ACTIVATE_TINKREL_MOD_SLOT>({.TinkrelId = 7}).Status),
              ActivateStatus::ERROR_SLOT_ALREADY_ACTIVATED);
    EXPECT_EQ((Ask<Method::EQUIP_TINKREL_MOD_ITEM>({.TinkrelId = 7, .ModItemId = 40}).Status), EquipStatus::SUCCESS);
    EXPECT_FALSE(inventory.State().entries.TryGet("TINKREL_MOD_ITEM_40")) << "the item left the bag for the slot";
    // The item now sits in the slot and no longer in the bag, so a repeated equip reports the
    // missing item, not the occupied slot.
    EXPECT_EQ((Ask<Method::EQUIP_TINKREL_MOD_ITEM>({.TinkrelId = 7, .ModItemId = 40}).Status),
              EquipStatus::ERROR_MOD_ITEM_ID_NOT_IN_INVENTORY);
    EXPECT_EQ((Ask<Method::EMPTY_TINKREL_MOD_SLOT>({.TinkrelId = 7}).Status), EmptyStatus::SUCCESS);
    EXPECT_TRUE(inventory.State().entries.TryGet("TINKREL_MOD_ITEM_40")) << "and came back";
    EXPECT_EQ((Ask<Method::EMPTY_TINKREL_MOD_SLOT>({.TinkrelId = 7}).Status), EmptyStatus::ERROR_SLOT_ALREADY_EMPTY);

    // A companion in use stays; a free one is recycled, and recycling it again counts as done.
    Tinkrel::TinkrelV2Proto inUse{.TinkrelId = 8};
    inUse.UseState.Mutable().IsInUse = true;
    Sandbox::SetSecondGenerationTinkrel(inventory, inUse);
    std::vector<RecycleTinkrelStatus> recycled;
    const auto recycle = [&](RecycleTinkrelStatus status) { recycled.push_back(status); };
    Service().RecycleTinkrel(8, Unowned(recycle));
    Service().RecycleTinkrel(7, Unowned(recycle));
    Service().RecycleTinkrel(7, Unowned(recycle));
    ASSERT_TRUE(RunUntil([&] { return recycled.size() == 3; }));
    // The replies are matched to the requests by position: 8 is refused, 7 is recycled, and the
    // second request for 7 finds nothing left to do.
    EXPECT_EQ(recycled,
              (std::vector<RecycleTinkrelStatus>{RecycleTinkrelStatus::FailureInUse, RecycleTinkrelStatus::Success,
                                                 RecycleTinkrelStatus::Success}));
    EXPECT_FALSE(inventory.State().entries.TryGet("TINKREL_V2_7"));
    EXPECT_TRUE(inventory.State().entries.TryGet("TINKREL_V2_8"));
}

TEST_F(TinkrelServiceTest, TheFirstCompanionsAreTakenByKindAndNeverPrestiged)
{
    using RemoveStatus = Tinkrel::RemoveTinkrelOutProto::Types::Status;
    using UseStatus = Tinkrel::UseTinkrelOutProto::Types::Status;
    using PrestigeStatus = Tinkrel::PrestigeTinkrelOutProto::Types::Status;
    constexpr auto PIERCER = Tinkrel::Tinkrel::TINKREL_PIERCER;
    // Asked before anything is stored, so the refusal is that of an empty inventory.
    EXPECT_EQ((Ask<Method::USE_TINKREL>({.Tinkrel = PIERCER}).Status), UseStatus::ERROR_NO_TINKREL_IN_INVENTORY);
    auto inventory = OnServer();
    // These companions are held as a count for each kind and have no id. From three, removing four
    // is refused and takes nothing, removing two leaves one, and the single use leaves none for
    // the next.
    Sandbox::SetFirstGenerationTinkrel(inventory, {.Tinkrel = PIERCER, .Count = 3});
    EXPECT_EQ((Ask<Method::REMOVE_TINKREL>({.Tinkrel = PIERCER, .Count = 4}).Status),
              RemoveStatus::ERROR_INSUFFICIENT_TINKRELS);
    // A count of zero is an invalid request, not a removal that succeeds without doing anything.
    EXPECT_EQ((Ask<Method::REMOVE_TINKREL>({.Tinkrel = PIERCER, .Count = 0}).Status),
              RemoveStatus::ERROR_INVALID_TINKREL);
    EXPECT_EQ((Ask<Method::REMOVE_TINKREL>({.Tinkrel = PIERCER, .Count = 2}).Status), RemoveStatus::SUCCESS);
    EXPECT_EQ((Ask<Method::USE_TINKREL>({.Tinkrel = PIERCER}).Status), UseStatus::SUCCESS);
    EXPECT_EQ((Ask<Method::USE_TINKREL>({.Tinkrel = PIERCER}).Status), UseStatus::ERROR_NO_TINKREL_IN_INVENTORY)
        << "three held, two removed and one used";
    // One companion is put back so that the refusal to prestige cannot be put down to an empty
    // inventory.
    Sandbox::SetFirstGenerationTinkrel(inventory, {.Tinkrel = PIERCER, .Count = 1});
    EXPECT_EQ((Ask<Method::PRESTIGE_TINKREL>({.Tinkrel = PIERCER}).Status), PrestigeStatus::ERROR_NO_UNLOCK_CONDITION);
}

} // namespace
} // namespace Tavro
