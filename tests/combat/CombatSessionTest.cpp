/*
 * Feeds hand-built protocol messages to the combat session manager, with no screen and no server,
 * and reads the outcome from the session and from recorded signals. Logs, players and state go in
 * through separate calls, so a test can apply one part of a message and leave the rest. The
 * recorded lists grow for the whole of a test, and starting a session already adds to them, so a
 * test that counts later signals clears its list first.
 */
#include "combat/api/CombatSignals.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/session/CombatHistoryLog.h"
#include "combat/session/CombatSessionManager.h"
#include "protocol/combatv2/CombatV2.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;
using State = CombatV2::CombatV2Proto_CombatState;
using Result = CombatV2::CombatV2Proto_CombatResult;
using Action = CombatV2::CombatActionV2;

// Sets nothing but the name, the side and the current health. The stats are a map keyed by the
// stat's number, hence the cast from the enum.
CombatV2::CombatPlayerV2Proto Player(const std::string& codename, bool isNpc, int32_t health)
{
    CombatV2::CombatPlayerV2Proto player{.Codename = codename, .IsNpc = isNpc};
    player.Character.Mutable().CombatStats = {
        {static_cast<int32_t>(CombatV2::CombatStatV2::COMBAT_STAT_CURRENT_HEALTH), health}};
    return player;
}

/// A standard fight of "ada" against the enemy "npc", in the given state with the active player.
std::shared_ptr<CombatV2::CombatV2Proto> Message(State state, const std::string& active, int32_t adaHealth = 100)
{
    // Shared because the manager's StartSession and SetPlayerStates take the message by pointer,
    // while SetLogs and SetState take its contents. The npc's health stays at 80, so messages
    // differ only in what a test passes or changes afterwards.
    auto message = std::make_shared<CombatV2::CombatV2Proto>();
    message->CombatId = "combat-1";
    message->CombatType = CombatV2::CombatV2Proto_CombatType::COMBAT_TYPE_STANDARD;
    message->CombatState = state;
    message->ActivePlayer = active;
    message->Players["npc"] = Player("npc", true, 80);
    message->Players["ada"] = Player("ada", false, adaHealth);
    return message;
}

// The player is marked as no NPC whatever the codename, so an entry for "npc" is the enemy's by
// name alone. The id lets a test tell which entry ended up where.
CombatV2::CombatLogEntryV2Proto Entry(const std::string& codename, Action action, int64_t id)
{
    return {.CombatPlayer = Player(codename, false, 50), .CombatAction = action, .Id = id};
}

class CombatSessionTest : public SignalTest {
protected:
    // The recorders exist before the container starts and the manager is resolved, so no signal of
    // the manager is missed.
    CombatSessionTest()
    {
        m_states = &Record<CombatSessionStateDidChangeSignal>();
        m_players = &Record<CombatSessionPlayersDidUpdateSignal>();
        m_starts = &Record<CombatSessionDidStartSignal>();
        m_ends = &Record<CombatSessionDidEndSignal>();
        // Declared without a recorder, because no test here reads this signal itself.
        Declare<CombatSessionDidLogSignal>();
        GetContainer().BindInstance<IPlayerManager>(m_player);
        GetContainer().Bind<CombatGameMasterTemplates>().WithInterfaces();
        GetContainer().Bind<CombatSessionManager>();
        StartContainer();
        m_manager = Resolve<CombatSessionManager>();
    }

    // Dereferences the manager's session, so use it only while there is one. Once LeaveSession has
    // run, ask the manager instead.
    ICombatSession& Session() { return *m_manager->Session(); }

    testing::NiceMock<MockPlayerManager> m_player;
    Ref<CombatSessionManager> m_manager;
    std::vector<CombatSessionStateDidChangeSignal>* m_states = nullptr;
    std::vector<CombatSessionPlayersDidUpdateSignal>* m_players = nullptr;
    std::vector<CombatSessionDidStartSignal>* m_starts = nullptr;
    std::vector<CombatSessionDidEndSignal>* m_ends = nullptr;
};

TEST_F(CombatSessionTest, StartsInStartCombatWithTheJoiningPlayers)
{
    // The message says PICK_MOVE, yet the session has to begin in START_COMBAT: starting takes
    // over the message's players but not its state.
    const auto join = Message(State::PICK_MOVE, "ada");
    m_manager->StartSession(join, Protos::Common::Character(3), Protos::Common::Character(7));

    ASSERT_TRUE(m_manager->IsInSession());
    EXPECT_EQ(Session().Id(), "combat-1");
    EXPECT_EQ(Session().State(), State::START_COMBAT);
    EXPECT_EQ(m_starts->size(), 1u);
    ASSERT_EQ(m_states->size(), 1u);
    EXPECT_EQ((*m_states)[0].CurrentState, State::START_COMBAT);
    EXPECT_EQ((*m_states)[0].PreviousState, State::UNSET);
    EXPECT_EQ(Session().GetNpcPlayer(0)->Codename, "npc");
    EXPECT_EQ(Session().GetNonNPCPlayer(0)->Codename, "ada");
    // Each side has a single player, so index 1 lies past the end and -1 before the beginning.
    // Both give an empty result instead of failing.
    EXPECT_FALSE(Session().GetNonNPCPlayer(1));
    EXPECT_FALSE(Session().GetNpcPlayer(-1));
    EXPECT_FALSE(Session().PreviousPlayers());
    EXPECT_FALSE(m_manager->PreviousPlayerByCodeName("ada"));

    // The playback hands over the joining message first; the session already holds its players.
    m_manager->SetPlayerStates(join);
    EXPECT_TRUE(m_players->empty());

    // Each update moves the current players to the previous ones. Health goes from 100 to 60 to
    // 40, so after the second update the previous value is 60 and the current one 40.
    m_manager->SetPlayerStates(Message(State::PICK_MOVE, "ada", 60));
    m_manager->SetPlayerStates(Message(State::PICK_MOVE, "ada", 40));
    EXPECT_EQ(m_players->size(), 2u);
    EXPECT_EQ(m_manager->PreviousPlayerByCodeName("ada")->Character.Stats.Health, 60);
    EXPECT_EQ(Session().GetNonNPCPlayer(0)->Character.Stats.Health, 40);
}

TEST_F(CombatSessionTest, StateSignalsFireOnlyForANewState)
{
    m_manager->StartSession(Message(State::START_COMBAT, ""), {}, {});
    // Starting the session has already fired a state signal. Dropping it lets the count below
    // cover the SetState calls alone.
    m_states->clear();

    auto upkeep = Message(State::UPKEEP, "ada");
    m_manager->SetState(*upkeep);
    EXPECT_TRUE(Session().IsCurrentPlayerActive());
    EXPECT_EQ(Session().GetActivePlayer(0)->Codename, "ada");

    // The same state again, with a new result and a new active player. Both must be taken over
    // even though no state signal fires for them.
    upkeep->CombatResult = Result::COMBAT_RESULT_WIN;
    upkeep->ActivePlayer = "npc";
    m_manager->SetState(*upkeep);
    EXPECT_EQ(Session().Result(), Result::COMBAT_RESULT_WIN);
    EXPECT_FALSE(Session().IsCurrentPlayerActive());
    EXPECT_EQ(Session().GetActivePlayer(0)->Codename, "npc");

    ASSERT_EQ(m_states->size(), 1u);
    EXPECT_EQ((*m_states)[0].CurrentState, State::UPKEEP);
    EXPECT_EQ((*m_states)[0].PreviousState, State::START_COMBAT);
    // The repeated UPKEEP must not shift the states, or the previous state would now read UPKEEP
    // as well.
    EXPECT_EQ(Session().PreviousState(), State::START_COMBAT);
}

TEST_F(CombatSessionTest, SharedLogsOfOthersMakeRemotePlayers)
{
    m_manager->StartSession(Message(State::START_COMBAT, ""), {}, {});
    auto raid = Message(State::PICK_MOVE, "ada");
    // "ada" is the fight's own player, so three entries leave two remote players, "bo" and "cy".
    raid->SharedCombatLog = {Entry("ada", Action::COMBAT_ACTION_USE_CARD, 1),
                             Entry("bo", Action::COMBAT_ACTION_USE_CARD, 2),
                             Entry("cy", Action::COMBAT_ACTION_USE_CARD, 3)};
    m_manager->SetPlayerStates(raid);
    EXPECT_EQ(Session().RemotePlayers().size(), 2u);
    EXPECT_TRUE(Session().AreRemotePlayersAlive());

    auto leave = Message(State::PICK_MOVE, "ada");
    // This message mentions only "bo", who leaves. "cy" has to stay, so remote players are carried
    // over between messages and not rebuilt from the latest one.
    leave->SharedCombatLog = {Entry("bo", Action::COMBAT_ACTION_LEAVE_COMBAT, 4)};
    m_manager->SetPlayerStates(leave);
    ASSERT_EQ(Session().RemotePlayers().size(), 1u);
    EXPECT_TRUE(Session().RemotePlayers().TryGet("cy"));
}

TEST_F(CombatSessionTest, LogsHoldTheLatestMessageOnlyAndTheHistoryKeepsThemAll)
{
    // Created before the session starts, so the history is present for everything the manager
    // announces.
    const Ref<CombatHistoryLog> history = CreateComponent<CombatHistoryLog>();
    m_manager->StartSession(Message(State::START_COMBAT, ""), {}, {});
    auto first = Message(State::PICK_MOVE, "ada");
    first->CombatLog = {Entry("ada", Action::COMBAT_ACTION_USE_CARD, 1),
                        Entry("npc", Action::COMBAT_ACTION_USE_CARD, 2)};
    m_manager->SetLogs(*first);
    EXPECT_EQ(Session().Logs().size(), 2u);
    EXPECT_EQ(Session().Logs()[1].RawProto.Id, 2);

    auto second = Message(State::PICK_MOVE, "ada");
    second->SharedCombatLog = {Entry("bo", Action::COMBAT_ACTION_USE_CARD, 9)};
    // The second message has no log of its own, and that empties Logs() instead of keeping the
    // first message's entries. The history only grows: 2 entries and 1 shared one make 3, with id
    // 9 at index 2.
    m_manager->SetLogs(*second);
    EXPECT_TRUE(Session().Logs().empty());
    EXPECT_EQ(Session().SharedLogs().size(), 1u);
    ASSERT_EQ(history->Logs().size(), 3u);
    EXPECT_EQ(history->Logs()[2].RawProto.Id, 9);

    m_manager->StartSession(Message(State::START_COMBAT, ""), {}, {});
    EXPECT_TRUE(history->Logs().empty()) << "a new fight starts a new history";
}

TEST_F(CombatSessionTest, EndingKeepsOrForgetsTheSession)
{
    m_manager->StartSession(Message(State::START_COMBAT, ""), Protos::Common::Character(3), {});
    // With false the session is over but its object can still be read, while the session's
    // character goes back to unset.
    m_manager->EndSession(false);
    EXPECT_FALSE(m_manager->IsInSession());
    EXPECT_TRUE(m_manager->Session());
    EXPECT_EQ(m_manager->SessionCharacter(), Protos::Common::Character::CHARACTER_UNSET);

    m_manager->StartSession(Message(State::START_COMBAT, ""), {}, {});
    m_states->clear();
    // Unlike the call above, this one also drops the session object and reports LEAVE_COMBAT as a
    // last change of state.
    m_manager->LeaveSession();
    ASSERT_EQ(m_states->size(), 1u);
    EXPECT_EQ((*m_states)[0].CurrentState, State::LEAVE_COMBAT);
    EXPECT_EQ((*m_states)[0].PreviousState, State::START_COMBAT);
    EXPECT_FALSE(m_manager->Session());
    // One end from EndSession and one from LeaveSession, as this list was not cleared in between.
    EXPECT_EQ(m_ends->size(), 2u);

    // With no session left, a repeated call must not report a second change of state.
    m_manager->LeaveSession();
    EXPECT_EQ(m_states->size(), 1u);
}

} // namespace
} // namespace Tavro
