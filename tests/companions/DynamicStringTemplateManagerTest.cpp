/*
 * Runs the template manager against a sandbox server and tells a cached answer from an asked one
 * by counting the requests the server received. The fixture stocks robots and records every
 * refresh signal, and its helpers ask the manager and run the game until the callback comes. The
 * cases then dirty the cache by a signal, a forced ask or a new companion, and check which later
 * asks reach the server again. Refused and failed replies must leave the cache dirty, and results
 * built from replies with repeated entries must keep one of each.
 */
#include "companions/stringtemplates/DynamicStringTemplateManager.h"
#include "companions/stringtemplates/DynamicStringTemplateInstaller.h"
#include "engine/base/Enum.h"
#include "protocol/characterloadout/CharacterLoadoutRpc.h"
#include "protocol/core/Rpc.h"
#include "protocol/tinkrel/TinkrelV2Rpc.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "signals/CharacterSignals.h"
#include "signals/StringTemplateSignals.h"
#include "tests/inventory/InventoryFixture.h"

namespace Tavro {
namespace {

using Method = Protos::Method;
using Character = Protos::Common::Character;

constexpr Character ROBOT = Character::CHARACTER_KESTRIN;

/// The manager and its service against the sandbox, over the real inventory, for a player with robots.
class DynamicStringTemplateManagerTest : public InventoryFixture {
protected:
    // The bindings go in before StartContainer and the manager is resolved after it. Recording
    // starts before a test can ask for anything, so the refresh counts in the tests begin at zero.
    DynamicStringTemplateManagerTest()
    {
        Declare<TinkrelCombatCardDetailsDidRefreshSignal, TinkrelRecordDidUpdateSignal,
                CharacterLoadoutDidUpdateSignal>();
        DynamicStringTemplateInstaller().InstallBindings(GetContainer());
        StartContainer();
        m_refreshes = &Record<TinkrelCombatCardDetailsDidRefreshSignal>();
        m_manager = Resolve<IDynamicStringTemplateManager>();
        Sandbox::StockRobots(GetServer(), *GetServer().GetAccount(m_account));
    }

    /// Asks for the robot's deck and runs until it comes; false when it never does.
    bool AskDeck(Character robot, bool force)
    {
        // The callback sets this even for an empty optional, so true means that an answer came,
        // not that it held a deck.
        bool hasCome = false;
        m_manager->GetCharacterLoadoutCombatDeckDetails(
            robot, force, Unowned([&](const std::optional<CharacterLoadoutCombatDeckDetail>&) { hasCome = true; }));
        return RunUntil([&] { return hasCome; }, 3);
    }

    /// Gives the player a companion of the first kind, and runs until the inventory has it.
    void GiveCompanion()
    {
        OnServer([](Sandbox::PlayerInventory& inventory) {
            Sandbox::SetTinkrel(inventory, {.Type = Sandbox::TinkrelKinds().front().type, .Level = 1});
        });
        Refresh();
    }

    // Gives the number of cards in the manager's answer, or -1 when none came in time, which keeps
    // a missing answer apart from an empty cache's 0.
    int OwnedCards()
    {
        // Stays empty until the callback runs, so an answer with no cards still ends the wait.
        std::optional<size_t> count;
        m_manager->GetInventoryTinkrelCombatCardDetails(
            Unowned([&](const IDynamicStringTemplateManager::TinkrelCards& cards) { count = cards.size(); }));
        EXPECT_TRUE(RunUntil([&] { return count.has_value(); }, 3));
        return count ? static_cast<int>(*count) : -1;
    }

    Ref<IDynamicStringTemplateManager> m_manager;
    // Points at the recording itself, which grows with each refresh signal, so a test reads the
    // current count without asking again.
    std::vector<TinkrelCombatCardDetailsDidRefreshSignal>* m_refreshes = nullptr;
};

TEST_F(DynamicStringTemplateManagerTest, ARobotsDeckIsAskedOnceUntilALoadoutChangesOrTheCallerForces)
{
    // The count goes 1 for the first ask, still 1 for the cached second, 2 after the loadout
    // signal and 3 for the forced ask, which goes out although the cache has just been filled.
    constexpr auto DECKS = Method::GET_CHARACTER_LOADOUT_COMBAT_DECK_DETAILS;
    ASSERT_TRUE(AskDeck(ROBOT, false));
    ASSERT_TRUE(AskDeck(ROBOT, false));
    EXPECT_EQ(GetServer().Count(DECKS), 1) << "the second answer came from the cache, at once";

    Bus().Fire(CharacterLoadoutDidUpdateSignal{});
    ASSERT_TRUE(AskDeck(ROBOT, false));
    ASSERT_TRUE(AskDeck(ROBOT, true));
    EXPECT_EQ(GetServer().Count(DECKS), 3);
    // The request names just the robot asked for, not the others that the player was stocked with.
    EXPECT_EQ(GetServer().Received<DECKS>().back().Characters, std::vector{ROBOT});
}

TEST_F(DynamicStringTemplateManagerTest, TheOwnedCompanionsCardsAreCachedUntilACompanionChanges)
{
    constexpr auto CARDS = Method::GET_TINKREL_COMBAT_CARD_DETAILS;
    // With no companion owned, the empty cache answers at once and nothing is asked.
    EXPECT_EQ(OwnedCards(), 0);
    EXPECT_EQ(GetServer().Count(CARDS), 0);

    GiveCompanion();
    EXPECT_EQ(OwnedCards(), 1);
    EXPECT_EQ(OwnedCards(), 1);
    // The first OwnedCards after the new companion asks the server and announces the answer; the
    // second is served from the cache and adds neither a request nor a signal.
    EXPECT_EQ(GetServer().Count(CARDS), 1);
    EXPECT_EQ(m_refreshes->size(), 1u);

    // Asking for named kinds passes their answer on and leaves the cache as it is.
    std::optional<GetTinkrelCombatCardDetailsResult> named;
    // Names the last kind, while GiveCompanion gave the first, so an answer that leaked into the
    // cache would show in the next OwnedCards.
    m_manager->GetTinkrelCombatCardDetails(
        Sandbox::TinkrelKinds().back().type,
        Unowned([&](const std::optional<GetTinkrelCombatCardDetailsResult>& result) { named = result; }));
    ASSERT_TRUE(RunUntil([&] { return named.has_value(); }));
    EXPECT_TRUE(named->DidSucceed());
    EXPECT_EQ(OwnedCards(), 1);
    EXPECT_EQ(m_refreshes->size(), 2u) << "every answer is announced";

    Bus().Fire(TinkrelRecordDidUpdateSignal{});
    EXPECT_EQ(OwnedCards(), 1);
    // Three asks in all: the first for the owned card, the one for the named kind, and the one
    // after the record signal. The OwnedCards call between the last two was still served from the
    // cache.
    EXPECT_EQ(GetServer().Count(CARDS), 3);
}

TEST_F(DynamicStringTemplateManagerTest, ACompanionsCardBearsTheNameOfItsCompanionsTemplate)
{
    // The slot and the toasts name a companion by its template, the swapping list by its card: one name for both.
    OnServer([](Sandbox::PlayerInventory& inventory) {
        // Owning every kind makes the size check below meaningful, and each kind's card can then
        // be looked up.
        for (const Sandbox::TinkrelKind& kind : Sandbox::TinkrelKinds())
            Sandbox::SetTinkrel(inventory, {.Type = kind.type, .Level = 1});
    });
    Refresh();
    std::optional<IDynamicStringTemplateManager::TinkrelCards> cards;
    m_manager->GetInventoryTinkrelCombatCardDetails(
        Unowned([&](const IDynamicStringTemplateManager::TinkrelCards& owned) { cards = owned; }));
    ASSERT_TRUE(RunUntil([&] { return cards.has_value(); }, 3));
    ASSERT_EQ(cards->size(), Sandbox::TinkrelKinds().size());
    for (const Sandbox::TinkrelKind& kind : Sandbox::TinkrelKinds()) {
        // The catalogue's key is the prefix and the enum name of the kind, so both sides of the
        // comparison come from the server, one as a template and one as a card.
        const auto served =
            GetServer().State<Sandbox::TemplateCatalog>()->Get("TINKREL_" + Engine::EnumName(kind.type));
        const TinkrelCombatCardDetails* card = cards->TryGet(kind.type);
        // Asserts rather than expects, because the next check dereferences both the card and its
        // Display.
        ASSERT_TRUE(card && card->CombatCard.Display) << kind.name;
        EXPECT_EQ(card->CombatCard.Display->NameID, served.TinkrelProgressionTemplate()->NameStringTemplateId)
            << kind.name;
    }
}

TEST_F(DynamicStringTemplateManagerTest, ARefusedAskIsLoggedAnnouncedAndLeavesTheCacheDirty)
{
    constexpr auto CARDS = Method::GET_TINKREL_COMBAT_CARD_DETAILS;
    // The new companion dirties the cache, and nothing reads it before the refusal, so the later
    // OwnedCards shows whether the refusal wrongly marked it filled.
    GiveCompanion();
    std::optional<GetTinkrelCombatCardDetailsResult> refused;
    // An empty list of kinds is what the server refuses with ERROR_NO_TINKREL_TYPES. The callback
    // still gets a result, one that did not succeed.
    m_manager->GetTinkrelCombatCardDetails(
        std::vector<IDynamicStringTemplateManager::TinkrelType>{},
        Unowned([&](const std::optional<GetTinkrelCombatCardDetailsResult>& result) { refused = result; }));
    ASSERT_TRUE(RunUntil([&] { return refused.has_value(); }));
    EXPECT_FALSE(refused->DidSucceed());
    EXPECT_EQ(TakeErrors("Failed to get tinkrel combat card details with status ERROR_NO_TINKREL_TYPES"), 1);
    EXPECT_EQ(m_refreshes->size(), 1u);
    EXPECT_EQ(OwnedCards(), 1);
    EXPECT_EQ(GetServer().Count(CARDS), 2) << "the refusal filled nothing, so the owned cards were asked for";
}

TEST_F(DynamicStringTemplateManagerTest, AFailedReplyForTheOwnedCompanionsFillsNothing)
{
    using Out = Protos::Tinkrel::GetTinkrelCombatCardDetailsOutProto;
    using DetailsStatus = Protos::Tinkrel::TinkrelCombatCardDetailsProto::Types::Status;
    GiveCompanion();
    // The server fails the ask as a whole, though it names a card.
    GetServer().On<Method::GET_TINKREL_COMBAT_CARD_DETAILS>(
        [](Sandbox::Call&, const Protos::Tinkrel::GetTinkrelCombatCardDetailsProto& request) {
            Out reply{.Status = Out::Types::Status::ERROR_TOO_MANY_REQUESTS};
            // The entry itself says SUCCESS, so only the status of the whole reply can keep this
            // card out of the cache.
            reply.TinkrelCombatCardDetails.push_back({.Status = DetailsStatus::SUCCESS, .Type = request.Type.front()});
            return reply;
        });
    EXPECT_EQ(OwnedCards(), 0);
    EXPECT_EQ(TakeErrors("Failed to get tinkrel combat card details with status ERROR_TOO_MANY_REQUESTS"), 1);
    EXPECT_EQ(m_refreshes->size(), 1u) << "the failure is announced";
    EXPECT_EQ(OwnedCards(), 0);
    // The first error was taken above, so this count covers the second ask alone.
    EXPECT_EQ(TakeErrors("Failed to get tinkrel combat card details"), 1);
    EXPECT_EQ(GetServer().Count(Method::GET_TINKREL_COMBAT_CARD_DETAILS), 2) << "the cache stayed dirty";
}

TEST_F(DynamicStringTemplateManagerTest, AKindOrRobotNamedTwiceCostsNoOtherEntry)
{
    using Kind = Protos::Tinkrel::TinkrelV3Type;
    using DetailsStatus = Protos::Tinkrel::TinkrelCombatCardDetailsProto::Types::Status;
    Protos::Tinkrel::GetTinkrelCombatCardDetailsOutProto cards;
    // The first kind comes twice and another follows it, so the result must both drop the repeat
    // and go on to the entry after it: three entries give two.
    for (const auto& [kind, id] : {std::pair{Kind::TINKRELV3_FIRST_COMPANION_ABILITY_1, 1},
                                   {Kind::TINKRELV3_FIRST_COMPANION_ABILITY_1, 2},
                                   {Kind::TINKRELV3_BLOWBACK_ABILITY_1, 3}})
        cards.TinkrelCombatCardDetails.push_back({.Status = DetailsStatus::SUCCESS, .TinkrelId = id, .Type = kind});
    const GetTinkrelCombatCardDetailsResult result(cards);
    ASSERT_EQ(result.TinkrelCombatCardDetails.size(), 2u);
    EXPECT_TRUE(result.TinkrelCombatCardDetails.contains(Kind::TINKRELV3_BLOWBACK_ABILITY_1));

    Protos::CharacterLoadout::GetCharacterLoadoutCombatDeckDetailsOutProto decks;
    for (const Character robot : {ROBOT, ROBOT, Character::CHARACTER_IRISA})
        decks.CharacterLoadoutCombatDeckDetails.push_back({.Character = robot});
    EXPECT_EQ(GetCharacterLoadoutCombatDeckDetailsResult(decks).CharacterLoadoutCombatDeckDetail.size(), 2u);
    // One warning is for the repeated kind and one for the repeated robot; the two results share
    // the wording.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "twice; the first is kept"), 2);
}

} // namespace
} // namespace Tavro
