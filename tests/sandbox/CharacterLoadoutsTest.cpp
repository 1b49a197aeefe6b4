/*
 * Drives the server's loadout requests for one robot and checks what a rank costs, what is
 * refused, and which cores and cards the ranks allow. A test first sets the level and the purse
 * straight in the account's inventory, then sends requests, and compares the replies with what the
 * account holds afterwards. Replies and stored state are checked apart, so a success that stores
 * nothing, or a refusal that still takes a payment, makes a test fail. The loadouts have to be
 * refreshed before the other helpers are used, which the fixture sees to.
 */
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "protocol/characterloadout/CharacterLoadoutRpc.h"
#include "protocol/core/Rpc.h"
#include "sandbox/server/features/characters/RobotCards.h"
#include "sandbox/server/features/characters/Robots.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "tests/support/SandboxTest.h"

namespace Sandbox {
namespace {

using Corvane::SharedProtos::Method;
using namespace Corvane::SharedProtos::CharacterLoadout;
using Corvane::SharedProtos::characterloadout::CharacterCombatCardSlot;
using Corvane::SharedProtos::Common::Character;
using Corvane::SharedProtos::Common::QuoriteType;
using Currency = PlayerInventory::Currency;
using AllocateStatus = AllocateCharacterUpgradePointsOutProto::Types::Status;
using EquipStatus = EquipCharacterModItemOutProto::Types::Status;

constexpr Character KESTRIN = Character::CHARACTER_KESTRIN;

/// Kestrin's robots, signed in and stocked, with a level and a bag that the test sets.
class CharacterLoadoutsTest : public SandboxTest {
protected:
    // The base class goes first, since signing in needs what it sets up. The refresh comes before
    // a test's own requests because CardSlotLevel dereferences the robot's stored loadout without
    // checking that there is one. A failed assertion here keeps the test's body from running.
    void SetUp() override
    {
        SandboxTest::SetUp();
        m_accountId = SignIn();
        ASSERT_EQ(Ask<Method::REFRESH_CHARACTER_LOADOUTS_ACTION>({}).Status,
                  RefreshCharacterLoadoutsOutProto::Types::Status::SUCCESS);
    }

    // Looks the account up by id at each call and dereferences the result unchecked, so it may be
    // used only after SignIn has filled m_accountId.
    Account& GetAccount() { return *GetServer().GetAccount(m_accountId); }
    // Makes a new view of the account's inventory at each call. A change made through one of them
    // is seen by the next, so a balance read after a request is the stored one.
    PlayerInventory Bag() { return PlayerInventory(GetServer(), GetAccount()); }

    // The level belongs to the robot's track, not to the account as a whole. The tests use 6, 11
    // and 16, which allow ranks up to 2, 3 and 4.
    void SetLevel(int32_t level) { Bag().SetProgression(KestrinRobot().track, level, 0); }

    static const Robot& KestrinRobot()
    {
        // The list is static because the function returns a reference into it; a local list would
        // be gone by the time the caller reads the robot. The search result is dereferenced
        // unchecked, so Kestrin must be in the list.
        static const std::vector<Robot> robots = Robots();
        return *std::ranges::find(robots, KESTRIN, &Robot::character);
    }

    /// A slot that is raised by rank, not replaced.
    static CharacterCombatCardSlot UpgradableSlot() { return CardSlotsOf(KestrinRobot()).at(2); }

    // The level is the rank to reach, not a number of steps to add: a slot at 1 is raised with 2,
    // then with 3.
    AllocateCharacterUpgradePointsOutProto RaiseCardSlot(CharacterCombatCardSlot slot, int32_t level)
    {
        CharacterCombatCardSlotUpgradePointAllocationProto card{.CharacterCombatCardSlot = slot};
        card.SetLevel(level);
        AllocateCharacterUpgradePointsProto request{.Character = KESTRIN};
        request.Allocation.Mutable().SetCombatCardSlot(card);
        return Ask<Method::ALLOCATE_CHARACTER_UPGRADE_POINTS>(std::move(request));
    }

    // Sends the same request as RaiseCardSlot but fills the allocation with a mod item socket,
    // named by its template id. A socket's first rank is 1, as it starts from 0, while a card slot
    // starts from 1.
    AllocateCharacterUpgradePointsOutProto RaiseSocket(const char* socket, int32_t level)
    {
        AllocateCharacterUpgradePointsProto request{.Character = KESTRIN};
        request.Allocation.Mutable().SetModItemSlot({.CharacterModItemSlotTemplateId = socket, .Level = level});
        return Ask<Method::ALLOCATE_CHARACTER_UPGRADE_POINTS>(std::move(request));
    }

    // Reads the rank from the stored loadout rather than from a reply. Loadouts are keyed by the
    // character's number. Neither the robot's entry nor the slot within it is checked for, so both
    // must exist.
    int32_t CardSlotLevel(CharacterCombatCardSlot slot)
    {
        const auto& loadout = *GetAccount().Get<CharacterLoadoutsState>().loadouts.TryGet(int32_t(KESTRIN));
        return std::ranges::find(loadout.CombatCardSlot, slot,
                                 &decltype(loadout.CombatCardSlot)::value_type::CharacterCombatCardSlot)
            ->Level;
    }

    /// The id of the unequipped core of that template.
    int64_t CoreId(const std::string& templateId)
    {
        // The first core of the template wins when there are several. An equipped core is no
        // longer found here, which is how the socket test sees that equipping took it out of the
        // bag; 0 stands for none.
        for (const auto& [id, core] : GetAccount().Get<CharacterLoadoutsState>().modItems)
            if (core.TemplateId == templateId)
                return id;
        return 0;
    }

    EquipStatus Equip(const char* socket, int64_t coreId)
    {
        return Ask<Method::EQUIP_CHARACTER_MOD_ITEM>(
                   {.Character = KESTRIN, .ModItemSlotTemplateId = socket, .ModItemId = coreId})
            .Status;
    }

    /// Count and kind of each item of a price, points first.
    static std::vector<std::pair<bool, int32_t>> Items(const Corvane::SharedProtos::Common::CostProto& cost)
    {
        // Each pair is true with a count for pure Quorite and false with a count for anything
        // else, here upgrade points. A price of 10 Quorite thus reads {true, 10} and one of 2
        // points {false, 2}.
        std::vector<std::pair<bool, int32_t>> items;
        for (const auto& item : cost.CostItem)
            items.emplace_back(item.Quorite() == QuoriteType::QUORITE_PURE, item.Count);
        return items;
    }

    std::string m_accountId;
};

TEST_F(CharacterLoadoutsTest, ASpecialAbilitysRankTakesOnlyTheQuoriteItsScreenShows)
{
    // The specials' upgrade offers a rank to a player who can pay its Quorite, whatever points they hold.
    SetLevel(11); // Ranks up to 3.
    // Enough for the first price but not for both: 25 less 10 leaves 15, which is short of the 20
    // that the next rank costs.
    Bag().SetQuorite(QuoriteType::QUORITE_PURE, 25);
    // With no points at all, a success proves that points are neither taken nor asked for.
    Bag().SetBalance(Currency::UPGRADE_POINT, 0);
    const CharacterCombatCardSlot slot = UpgradableSlot();

    const auto raised = RaiseCardSlot(slot, 2);
    // Stops the test on a failure, as the next line dereferences the reply's price.
    ASSERT_EQ(raised.Status, AllocateStatus::SUCCESS);
    EXPECT_EQ(Items(*raised.Cost), (std::vector<std::pair<bool, int32_t>>{{true, 10}}));
    EXPECT_EQ(Bag().Balance(Currency::UPGRADE_POINT), 0);
    EXPECT_EQ(Bag().Quorite(QuoriteType::QUORITE_PURE), 15);
    EXPECT_EQ(CardSlotLevel(slot), 2);

    // The next rank wants 20 Quorite, which the bag lacks: it is refused with its price, and nothing is taken.
    const auto refused = RaiseCardSlot(slot, 3);
    EXPECT_EQ(refused.Status, AllocateStatus::ERROR_INSUFFICIENT_FUNDS);
    EXPECT_EQ(Items(*refused.Cost), (std::vector<std::pair<bool, int32_t>>{{true, 20}}));
    EXPECT_EQ(Bag().Quorite(QuoriteType::QUORITE_PURE), 15);
    EXPECT_EQ(CardSlotLevel(slot), 2);
}

TEST_F(CharacterLoadoutsTest, ACompanionSocketsAndABoostCoreSocketsRanksTakeOnlyTheirPoints)
{
    SetLevel(11);
    Bag().SetQuorite(QuoriteType::QUORITE_PURE, 25);
    // The account's starting points are not fixed here, so later checks count down from them.
    // There must be at least 2, one for each raise below.
    const int32_t points = Bag().Balance(Currency::UPGRADE_POINT);
    const CharacterCombatCardSlot companions = CardSlotsOf(KestrinRobot()).at(0);

    const auto raised = RaiseCardSlot(companions, 2);
    ASSERT_EQ(raised.Status, AllocateStatus::SUCCESS);
    EXPECT_EQ(Items(*raised.Cost), (std::vector<std::pair<bool, int32_t>>{{false, 1}}));
    EXPECT_EQ(Bag().Balance(Currency::UPGRADE_POINT), points - 1);
    EXPECT_EQ(CardSlotLevel(companions), 2);

    ASSERT_EQ(RaiseSocket(OPEN_SOCKET, 1).Status, AllocateStatus::SUCCESS);
    // One point went to the companion's rank and one to the socket's, which makes two, while the
    // 25 Quorite are untouched.
    EXPECT_EQ(Bag().Balance(Currency::UPGRADE_POINT), points - 2);
    EXPECT_EQ(Bag().Quorite(QuoriteType::QUORITE_PURE), 25);

    // Without the points the companion's next rank is refused, with its price, whatever Quorite the bag holds.
    Bag().SetBalance(Currency::UPGRADE_POINT, 1);
    const auto refused = RaiseCardSlot(companions, 3);
    EXPECT_EQ(refused.Status, AllocateStatus::ERROR_INSUFFICIENT_FUNDS);
    EXPECT_EQ(Items(*refused.Cost), (std::vector<std::pair<bool, int32_t>>{{false, 2}}));
    EXPECT_EQ(Bag().Balance(Currency::UPGRADE_POINT), 1);
    EXPECT_EQ(CardSlotLevel(companions), 2);
}

TEST_F(CharacterLoadoutsTest, ASocketTakesOnlyCoresWhoseRarityItsRankHasReached)
{
    SetLevel(6); // Ranks up to 2.
    Bag().SetQuorite(QuoriteType::QUORITE_PURE, 100);
    // Activating the socket does not give it a rank: it is still at 0 when the first core is tried
    // below.
    ASSERT_EQ(
        Ask<Method::ACTIVATE_CHARACTER_MOD_ITEM_SLOT>({.Character = KESTRIN, .ModItemSlotTemplateId = OPEN_SOCKET})
            .Status,
        ActivateCharacterModItemSlotOutProto::Types::Status::SUCCESS);
    const int64_t shard = CoreId("CORE_VITALITY_SHARD"); // Rarity 1.
    const int64_t vitality = CoreId("CORE_VITALITY");    // Rarity 2.
    // CoreId gives 0 for a core that is not there. Without these checks the refusals could be
    // about a missing core, and the last check of this test would hold without any core having
    // been equipped.
    ASSERT_NE(shard, 0);
    ASSERT_NE(vitality, 0);

    // At rank 0 even the commonest core is refused, and stays in the bag.
    EXPECT_EQ(Equip(OPEN_SOCKET, shard), EquipStatus::ERROR_CHARACTER_MOD_ITEM_SLOT_RANK_TOO_LOW);
    EXPECT_EQ(CoreId("CORE_VITALITY_SHARD"), shard);

    ASSERT_EQ(RaiseSocket(OPEN_SOCKET, 1).Status, AllocateStatus::SUCCESS);
    // Rank 1 admits rarity 1 and refuses rarity 2, so the two cores are tried at the same rank
    // with opposite results.
    EXPECT_EQ(Equip(OPEN_SOCKET, vitality), EquipStatus::ERROR_CHARACTER_MOD_ITEM_SLOT_RANK_TOO_LOW);
    EXPECT_EQ(Equip(OPEN_SOCKET, shard), EquipStatus::SUCCESS);
    EXPECT_EQ(CoreId("CORE_VITALITY_SHARD"), 0);
}

TEST_F(CharacterLoadoutsTest, TheDeckCarriesEachSlotsCardAtItsLevelThenAtTheNext)
{
    SetLevel(16); // Every rank.
    Bag().SetQuorite(QuoriteType::QUORITE_PURE, 100);
    const CharacterCombatCardSlot top = UpgradableSlot();
    // Ranks are bought one after another, 2, 3 and then 4, which is the last. The first two take
    // 10 and 20 of the 100 Quorite.
    for (int32_t level = 2; level <= 4; ++level)
        ASSERT_EQ(RaiseCardSlot(top, level).Status, AllocateStatus::SUCCESS);

    const auto reply = Ask<Method::GET_CHARACTER_LOADOUT_COMBAT_DECK_DETAILS>({.Characters = {KESTRIN}});
    ASSERT_EQ(reply.Status, GetCharacterLoadoutCombatDeckDetailsOutProto::Types::Status::SUCCESS);
    ASSERT_EQ(reply.CharacterLoadoutCombatDeckDetails.size(), 1u);
    std::vector<std::pair<int32_t, int32_t>> cards; // Slot and level, in the deck's order.
    for (const auto& card : reply.CharacterLoadoutCombatDeckDetails[0].CombatCard) {
        const auto* source = card.CombatCardDisplay->Source->CharacterCombatCardSlot().Get();
        // The source may be of another kind than a card slot, and then the pointer is null.
        ASSERT_NE(source, nullptr);
        cards.emplace_back(int32_t(source->CharacterCombatCardSlot), source->Level);
    }
    std::vector<std::pair<int32_t, int32_t>> expected;
    // A slot at level 1 gives two cards, levels 1 and 2, and the slot raised to 4 gives one.
    // Comparing whole lists checks the order of the slots as well as the levels.
    for (CharacterCombatCardSlot slot : CardSlotsOf(KestrinRobot())) {
        if (slot == top) {
            expected.emplace_back(int32_t(slot), 4); // The last level has no next.
        } else {
            expected.emplace_back(int32_t(slot), 1);
            expected.emplace_back(int32_t(slot), 2);
        }
    }
    EXPECT_EQ(cards, expected);
}

} // namespace
} // namespace Sandbox
