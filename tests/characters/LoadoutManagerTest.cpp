/*
 * Plays the loadout manager against the sandbox server: a request goes out, the server changes its
 * own state, and the inventory delta in the same batch brings that change back to the manager, the
 * bag and the recorded signals. The fixture builds the container, connects an account and sets the
 * clock; each test then starts with Refresh, which fetches the robots' loadouts. Expectations read
 * either the client's side, through the manager and the bag, or the server's, through its state
 * and the requests it counted. One test puts its own handlers on the server, and another hands
 * progression records straight to the inventory service.
 */
#include "account/player/PlayerGameMasterTemplates.h"
#include "account/progression/PlayerProgressionManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/mods/CharacterModItem.h"
#include "characters/loadout/CharacterLoadoutSystemInstaller.h"
#include "characters/templates/CharacterLoadoutGameMasterTemplates.h"
#include "core/api/rpc/ServerTime.h"
#include "inventory/Inventory.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/service/VXInventoryService.h"
#include "protocol/characterloadout/CharacterLoadoutRpc.h"
#include "protocol/core/Rpc.h"
#include "protocol/platform/PlatformGameAction.h"
#include "robots/loadout/CharacterLoadout.h"
#include "robots/loadout/LoadoutResults.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "signals/CharacterSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/UISignals.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/support/RPCTest.h"
#include "widgets/xp/BuddyCharacterDataUtility.h"

namespace Tavro {
namespace {

using namespace Corvane::SharedProtos;
using Common::Character;
// A platform client action rather than a Method value like the other requests counted here. The
// tests use it to count how often a delta was fetched.
constexpr auto GET_INVENTORY = Veltrix::Platform::Protos::PlatformClientAction::GET_INVENTORY;

/// The loadout feature as the client binds it, with the inventory, against the sandbox's robots. Changes bring the
/// inventory's delta in their batch, as the client's bundler has it.
class LoadoutManagerTest : public RPCTest {
protected:
    // The order matters: signals are declared and services bound first, then the template is added
    // and the installer run, then the recorders are attached, and only then does the client
    // connect.
    LoadoutManagerTest()
    {
        // Each of these four methods pulls a GET_INVENTORY into its batch. The tests read the
        // manager and the bag right after such a request, so without the dependency they would
        // still see the state from before it. Upgrade, Tinkrel and refresh requests are not listed
        // and bring no delta this way.
        InstallRPC(
            R"([{"Method": "SET_BUDDY_CHARACTER", "m_actionDependencies": [{"m_action": "GET_INVENTORY"}]},
                {"Method": "EQUIP_CHARACTER_MOD_ITEM", "m_actionDependencies": [{"m_action": "GET_INVENTORY"}]},
                {"Method": "UNEQUIP_CHARACTER_MOD_ITEM", "m_actionDependencies": [{"m_action": "GET_INVENTORY"}]},
                {"Method": "ACTIVATE_CHARACTER_MOD_ITEM_SLOT", "m_actionDependencies": [{"m_action": "GET_INVENTORY"}]}])",
            R"({"RPCRepositoryManager": {"m_repositories": ["Inventory"]},
                "children": {"Inventory": {"GetInventoryRPCRepository": {}}}})");
        Declare<LoginDidSucceedSignal, GameStateDidHardResetSignal, MapRegionStateDidChangeSignal,
                GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>, PlayerDidLevelUpSignal,
                GameMasterTemplateDidUpdateSignal<ICharacterLoadoutGameMasterTemplates>,
                PlayerProgressionDidUpdateSignal, PlayerProgressionDidUpdateSignalV2>();
        GetContainer().Bind<PlayerGameMasterTemplates>().WithInterfaces();
        GetContainer().Bind<PlayerProgressionManager>().WithInterfaces();
        GetContainer().Bind<BuddyCharacterDataUtility>();
        GetContainer().Bind<TestGameStates>().WithInterfaces();
        GetContainer().Bind<VXInventoryService>().WithInterfaces();
        GetContainer().Bind<Inventory>().WithInterfaces();
        GetContainer().Bind<CharacterLoadoutGameMasterTemplates>().WithInterfaces();
        // Only Kestrin gets a template, with a single level of 600 maximum health. The socket test
        // builds on that number: 600 and a core of 60 make 660.
        Protos::Settings::CharacterLoadoutTemplateProto kestrin{.Character = Character::CHARACTER_KESTRIN};
        kestrin.LevelStats.push_back({.MaxHealth = 600});
        Resolve<CharacterLoadoutGameMasterTemplates>()->AddOrUpdateLoadout(kestrin);
        Instantiate(Content::Parse<CharacterLoadoutSystemInstaller>(R"({"CharacterLoadoutSystemInstaller": {}})"))
            ->InstallBindings(GetContainer());
        // Recording starts before the connection, so the signals of the first delta are in the
        // lists too. The first test relies on this when it expects one buddy signal after its
        // first Refresh.
        m_updates = &Record<CharacterLoadoutDidUpdateSignal>();
        m_buddies = &Record<BuddyCharacterDidUpdateSignal>();
        m_account = Connect();
        // The time service is not bound here; the sockets are judged by the server's clock.
        ServerTime::SetUTCNow(GetServer().Now());
    }
    // The server time is static and outlives the fixture, so it is put back to an empty value;
    // otherwise the next test would start with this one's clock.
    ~LoadoutManagerTest() override { ServerTime::SetUTCNow({}); }

    // Static, so that lambdas without a capture can call it, as the ones passed to Await for the
    // buddy do.
    static ICharacterLoadoutManager& Manager() { return *Resolve<ICharacterLoadoutManager>(); }

    /// Asks for the delta and runs until it is applied.
    void Refresh()
    {
        // The callback writes to this local by reference, so the function must not return before
        // the delta is applied. The ASSERT below leaves only Refresh when the wait fails; the
        // calling test goes on.
        bool isApplied = false;
        Rpc().Send(Resolve<VXInventoryService>()->MakeGetInventoryRequest(Unowned([&] { isApplied = true; })));
        ASSERT_TRUE(RunUntil([&] { return isApplied; }));
    }

    // Turns a callback request into a plain return value. The operation receives the callback and
    // starts the request; the reply is copied out when it arrives. Result has to be named at the
    // call, since it can't be deduced from the operation.
    template <class Result, class Operation>
    Result Await(Operation operation)
    {
        // Optional, so that "no reply yet" differs from a reply that happens to hold default
        // values.
        std::optional<Result> result;
        operation(Unowned([&](const Result& reply) { result.emplace(reply); }));
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        // The reply alone is not enough: settling lets the rest of the batch's work, the delta
        // above all, finish before the caller looks at the manager or the bag.
        Settle();
        return *result;
    }

    // A reference to the server's own record, not a copy. Writing to it changes what the server
    // judges the next request by, while the client learns of it only from a later delta.
    Sandbox::CharacterLoadoutsState& OnServer()
    {
        return GetServer().GetAccount(m_account)->Get<Sandbox::CharacterLoadoutsState>();
    }

    // The key to this player's account on the server, as Connect returned it.
    std::string m_account;
    // Both lists keep growing as signals fire. A test that wants to count from a certain point
    // clears the list first.
    std::vector<CharacterLoadoutDidUpdateSignal>* m_updates = nullptr;
    std::vector<BuddyCharacterDidUpdateSignal>* m_buddies = nullptr;
};

TEST_F(LoadoutManagerTest, TheFirstDeltaBringsTheRobotsInTheServersOrderAndTheBuddy)
{
    Refresh();
    // Kept past the second delta on purpose: the entries are compared with the ones the later
    // signals carry.
    const auto loadouts = Manager().Loadouts();
    ASSERT_EQ(loadouts.size(), 3u);
    EXPECT_EQ(loadouts[0]->Character(), Character::CHARACTER_KESTRIN);
    EXPECT_EQ(loadouts[2]->Character(), Character::CHARACTER_BRENNIC);
    EXPECT_EQ(Manager().BuddyCharacter().Character, Character::CHARACTER_KESTRIN);
    ASSERT_EQ(m_buddies->size(), 1u);

    // A second delta with the same loadouts updates the same objects.
    m_updates->clear();
    // The stamps are cleared and the entry is then set again to the value it already has, so that
    // the next delta carries the loadouts once more instead of leaving them out as unchanged.
    GetServer().GetAccount(m_account)->Get<Sandbox::InventoryState>().stamps.clear();
    // The server's map is keyed by the enum's number, hence the cast.
    OnServer().loadouts.TryGet(int32_t(Character::CHARACTER_IRISA))->Health = 12;
    Sandbox::PlayerInventory(GetServer(), *GetServer().GetAccount(m_account))
        .SetEntry("characterLoadouts",
                  GetServer().GetAccount(m_account)->Get<Sandbox::InventoryState>().entries.at("characterLoadouts"));
    Refresh();
    // One update for each of the three robots, in the order of the list, so index 1 belongs to
    // loadouts[1]. Equality here means the same object, which lets callers keep a loadout across
    // deltas.
    ASSERT_EQ(m_updates->size(), 3u);
    EXPECT_EQ((*m_updates)[1].Loadout, loadouts[1]);
    EXPECT_EQ(m_buddies->size(), 1u); // The same buddy is not announced again.
}

TEST_F(LoadoutManagerTest, TheBuddyChangesWithTheDeltaThatFollowsTheRequest)
{
    Refresh();
    // Torvik is not among the player's robots, so the server refuses and the buddy stays Kestrin.
    const auto refused = Await<SetBuddyCharacterResult>(
        [](auto callback) { Manager().SetBuddyCharacter(Character::CHARACTER_TORVIK, callback); });
    EXPECT_EQ(refused.Status, SetBuddyCharacterResultStatus::Error_CharacterLoadoutNotInInventory);
    EXPECT_EQ(Manager().BuddyCharacter().Character, Character::CHARACTER_KESTRIN);

    // The refused request above brought a delta too, which is why the count at the end is 3: one
    // from Refresh, one with the refusal and one with this change.
    const auto chosen = Await<SetBuddyCharacterResult>(
        [](auto callback) { Manager().SetBuddyCharacter(Character::CHARACTER_IRISA, callback); });
    EXPECT_EQ(chosen.Status, SetBuddyCharacterResultStatus::Success);
    EXPECT_EQ(Manager().BuddyCharacter().Character, Character::CHARACTER_IRISA);
    // The first delta announced Kestrin and this change announced Irisa. The refusal added
    // nothing, because its delta named the buddy already known.
    ASSERT_EQ(m_buddies->size(), 2u);
    ICharacterLoadoutManager::LoadoutPtr current;
    ASSERT_TRUE(Manager().TryGetCurrentCharacterLoadout(current));
    EXPECT_EQ(current->Character(), Character::CHARACTER_IRISA);
    EXPECT_EQ(GetServer().Count(GET_INVENTORY), 3); // The first delta, and one with each change.
}

TEST_F(LoadoutManagerTest, ASocketIsPaidForOnceAndItsCoreRaisesTheMaximum)
{
    Refresh();
    // Kept as a lambda because the same request is sent twice: the first opens the socket, the
    // second has to be refused.
    const auto activate = [](auto callback) {
        Manager().ActivateCharacterModItemSlot(Character::CHARACTER_KESTRIN, Sandbox::OPEN_SOCKET, callback);
    };
    // Read before the request, so the check is on the difference: activation takes 50 whatever the
    // account started with.
    const int32_t quorite = Resolve<Inventory>()->GetQuoriteAmount(Common::QuoriteType::QUORITE_PURE);
    const auto activated = Await<ActivateCharacterModItemSlotResult>(activate);
    EXPECT_EQ(activated.Status, ActivateCharacterModItemSlotStatus::Success);
    EXPECT_EQ(Resolve<Inventory>()->GetQuoriteAmount(Common::QuoriteType::QUORITE_PURE), quorite - 50);
    EXPECT_EQ(Await<ActivateCharacterModItemSlotResult>(activate).Status,
              ActivateCharacterModItemSlotStatus::Error_SlotAlreadyActivated);

    // The entries are keyed by item id, and the test depends on the sandbox's order: the first is
    // the vitality core, the second the strike core.
    const auto cores = Resolve<Inventory>()->CharacterModItems();
    ASSERT_EQ(cores.size(), 3u);
    const int64_t vitality = cores.begin()->first;
    const int64_t strike = std::next(cores.begin())->first;
    // The strike core does not fit this socket's restriction. The refusal is also logged as a
    // warning, which is taken from the log right after.
    const auto mismatched = Await<EquipCharacterModItemResult>([&](auto callback) {
        Manager().EquipCharacterModItem(Character::CHARACTER_KESTRIN, strike, Sandbox::OPEN_SOCKET, callback);
    });
    EXPECT_EQ(mismatched.Status, EquipCharacterModItemResult::StatusType::ERROR_MISMATCHED_RESTRICTION);
    TakeLog(LogLevel::Warning, "Failed equipping character mod item");

    // A socket takes a core once its rank has reached the core's rarity: this one's rises to the vitality core's 2.
    for (auto& slot : OnServer().loadouts.TryGet(int32_t(Character::CHARACTER_KESTRIN))->ModItemSlot)
        if (slot.TemplateId == Sandbox::OPEN_SOCKET)
            slot.Level = 2;
    // The raised level exists only in the server's state, which is enough, since the server
    // decides whether the core fits.
    const auto equipped = Await<EquipCharacterModItemResult>([&](auto callback) {
        Manager().EquipCharacterModItem(Character::CHARACTER_KESTRIN, vitality, Sandbox::OPEN_SOCKET, callback);
    });
    ASSERT_TRUE(equipped.DidSucceed());
    ServerTime::SetUTCNow(GetServer().Now()); // The socket counts from its activation on the server's clock.
    // An equipped core leaves the bag and lives in the socket; unequipping below puts it back
    // under the same id.
    EXPECT_FALSE(Resolve<Inventory>()->CharacterModItems().TryGet(vitality));
    ICharacterLoadoutManager::LoadoutPtr kestrin;
    // Fetched once and read again after unequipping. The later delta updates this same object, so
    // its delta falls from 60 to 0 without another lookup.
    ASSERT_TRUE(Manager().TryGetCharacterLoadout(Character::CHARACTER_KESTRIN, kestrin));
    EXPECT_EQ(kestrin->ModdedMaxHealthDelta(), 60);
    EXPECT_EQ(kestrin->ModdedMaxHealth(), 660);

    const auto unequipped = Await<UnequipCharacterModItemResult>([&](auto callback) {
        Manager().UnequipCharacterModItem(Character::CHARACTER_KESTRIN, vitality, Sandbox::OPEN_SOCKET, callback);
    });
    EXPECT_EQ(unequipped.Status, UnequipCharacterModItemResultStatus::Success);
    EXPECT_EQ(kestrin->ModdedMaxHealthDelta(), 0);
    EXPECT_TRUE(Resolve<Inventory>()->CharacterModItems().TryGet(vitality));
}

TEST_F(LoadoutManagerTest, ALevelUpRefreshesTheLoadoutsOnce)
{
    Refresh();
    // There is no callback to wait for, so the test settles and counts. Refresh sends
    // GET_INVENTORY, a different request, and so does not disturb the expected 1.
    Bus().Fire(PlayerDidLevelUpSignal{});
    Settle();
    EXPECT_EQ(GetServer().Count(Method::REFRESH_CHARACTER_LOADOUTS_ACTION), 1);
}

} // namespace
} // namespace Tavro

namespace Tavro {
namespace {

using namespace Corvane::SharedProtos;
using Common::Character;
namespace Loadout = Corvane::SharedProtos::CharacterLoadout;

TEST_F(LoadoutManagerTest, RequestsCarryTheLevelsTheyAskForAndASwapIsOneBatchUnequipFirst)
{
    Refresh();
    // The two upgrades take their level differently. The socket is passed as it is now, at level
    // 2, and the request asks for 3; the card slot is passed with the level wanted, 4, and 4 is
    // sent. Both go out without a callback.
    CharacterModItemSlot socket;
    socket.TemplateID = Sandbox::OPEN_SOCKET;
    socket.Level = 2;
    Manager().UpgradeModItemSlot(Character::CHARACTER_KESTRIN, socket, {});
    Manager().UpgradeCombatCardSlot(Character::CHARACTER_KESTRIN, characterloadout::CharacterCombatCardSlot(501), 4,
                                    {});
    Settle();
    // Both upgrades use the same method, so they are told apart by their order and by which kind
    // of slot the allocation holds.
    const auto allocations = GetServer().Received<Method::ALLOCATE_CHARACTER_UPGRADE_POINTS>();
    ASSERT_EQ(allocations.size(), 2u);
    EXPECT_EQ(allocations[0].Allocation->ModItemSlot()->Level, 3);
    EXPECT_EQ(allocations[1].Allocation->CombatCardSlot()->Level(), 4);

    // The handlers below write here through the lambda's reference. The numbers only tell the two
    // handlers apart.
    std::vector<int32_t> served;
    const auto note = [&served](int32_t action) { served.push_back(action); };
    GetServer().On<Method::UNEQUIP_CHARACTER_TINKREL_ACTION>(
        [note](Sandbox::Call&, const Loadout::UnequipCharacterTinkrelProto&) {
            note(151);
            return Loadout::UnequipCharacterTinkrelOutProto{};
        });
    // Equipping is always refused here, so the test sees that the unequip was served first and
    // that the swap still reports the equip's failure.
    GetServer().On<Method::EQUIP_CHARACTER_TINKREL_ACTION>(
        [note](Sandbox::Call&, const Loadout::EquipCharacterTinkrelProto&) {
            note(150);
            return Loadout::EquipCharacterTinkrelOutProto{
                .Status = Loadout::EquipCharacterTinkrelOutProto::Types::Status::ERROR_INSUFFICIENT_TINKREL_SLOTS};
        });
    // The swap takes the Tinkrel from Kestrin's slot 501 to Irisa's slot 401; the equip request
    // has to name the second one.
    const CharacterLoadoutCombatCardSlot from(1, true, characterloadout::CharacterCombatCardSlot(501), {});
    const CharacterLoadoutCombatCardSlot to(1, true, characterloadout::CharacterCombatCardSlot(401), {});
    const auto equipped = Await<EquipTinkrelToCombatCardSlotResult>([&](auto callback) {
        Manager().SwapTinkrelCardSlots(Character::CHARACTER_KESTRIN, Tinkrel::TinkrelV3Type(4), from,
                                       Character::CHARACTER_IRISA, Tinkrel::TinkrelV3Type(4), to, {}, callback);
    });
    EXPECT_EQ(served, (std::vector<int32_t>{151, 150}));
    EXPECT_FALSE(equipped.DidSucceed());
    EXPECT_EQ(GetServer().Received<Method::EQUIP_CHARACTER_TINKREL_ACTION>().back().TargetSlot->CombatCardSlot(),
              characterloadout::CharacterCombatCardSlot(401));
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Failed to equip Tinkrel"), 0); // The card-slot form logs nothing.

    // The plain equip logs its refusal, also without a callback, and still answers Failure with one.
    std::optional<EquipTinkrelStatus> status;
    // The refusing handler is still in place. Each of the two calls logs its own warning, which
    // makes the 2 expected at the end, and the optional shows that the callback really ran.
    Manager().EquipTinkrel(Character::CHARACTER_KESTRIN, Tinkrel::TinkrelV3Type(4),
                           Unowned([&](EquipTinkrelStatus answer) { status = answer; }));
    Manager().EquipTinkrel(Character::CHARACTER_KESTRIN, Tinkrel::TinkrelV3Type(4), {});
    Settle();
    EXPECT_EQ(status, EquipTinkrelStatus::Failure);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Failed to equip Tinkrel: Not enough open Tinkrel slots on"), 2);
}

} // namespace
} // namespace Tavro

namespace Tavro {
namespace {

TEST_F(LoadoutManagerTest, TheBuddysProgressKeepsRequirementsBeyond32BitsAndShowsNoneWithoutOne)
{
    Refresh();
    using Track = Protos::Player::PlayerProgressionTrackType;
    constexpr Track KESTRIN = Track::PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN;
    // Above 2,147,483,647, the largest 32-bit value, so a requirement narrowed anywhere on the way
    // would come out wrong.
    constexpr int64_t FAR = 6'000'000'000;
    Protos::Settings::PlayerProgressionTemplateProto track{
        .TrackType = KESTRIN, .RequiredXp = {200, FAR, 2 * FAR}, .Enabled = true};
    // Ties the track to the robot that is the buddy after Refresh.
    track.SetCharacter(Protos::Common::Character::CHARACTER_KESTRIN);
    track.Level.resize(4);
    Resolve<PlayerGameMasterTemplates>()->SetRequiredXP(track);
    BuddyCharacterDataUtility& buddy = *Resolve<BuddyCharacterDataUtility>();

    // The outer call returns the event and the second pair of parentheses fires it, so the record
    // arrives as if from a delta, without the server. At level 2 the second requirement, FAR,
    // applies and the third, 2 * FAR, is the one after it; FAR / 2 of FAR gives 0.5.
    Resolve<VXInventoryService>()->OnPlayerProgressionRecordUpdated()({.XP = FAR / 2, .Level = 2, .Track = KESTRIN});
    buddy.UpdateData();
    EXPECT_EQ(buddy.CurrentLevel(), 2);
    EXPECT_EQ(buddy.XpRequiredToLevelUp(), FAR);
    EXPECT_EQ(buddy.XpRequiredToLevelUpSubsequentLevel(), 2 * FAR);
    EXPECT_FLOAT_EQ(buddy.ProgressPercent(), 0.5f);

    // A track whose next level asks for nothing: no progress, rather than 0 over 0.
    track.RequiredXp = {0};
    Resolve<PlayerGameMasterTemplates>()->SetRequiredXP(track);
    // Level 1 reads the first requirement, now 0. Dividing 0 by 0 would give NaN, which is not
    // equal to 0 and would fail the check.
    Resolve<VXInventoryService>()->OnPlayerProgressionRecordUpdated()({.XP = 0, .Level = 1, .Track = KESTRIN});
    buddy.UpdateData();
    EXPECT_EQ(buddy.ProgressPercent(), 0.0f);
}

} // namespace
} // namespace Tavro
