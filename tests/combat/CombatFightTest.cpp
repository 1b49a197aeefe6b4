/*
 * Plays fights between the client's combat classes and a sandbox server held by the test. A move
 * goes from the manager to the server, the reply lands in the update queue, and Play applies it to
 * the session. Join brings a fight to the player's first turn; TakeTurn and Fight carry it on.
 * Tests then compare the session, the recorded signals and the requests the server received, and
 * some edit the server's state or replace its handlers to reach refusals, late replies and raids.
 * Waits that need messages applied go through PlayUntil, since RunUntil leaves them queued.
 */
#include "account/api/notifications/InboxNotification.h"
#include "combat/api/CombatSignals.h"
#include "combat/api/core/CombatRewards.h"
#include "combat/api/service/CombatServiceResults.h"
#include "combat/api/service/ICombatService.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/core/CombatManager.h"
#include "combat/core/CombatSystemInstaller.h"
#include "combat/core/RemoteCombatObjectManager.h"
#include "combat/session/CombatContext.h"
#include "combat/session/CombatSessionManager.h"
#include "combat/session/CombatUpdateQueue.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "missions/api/NarrativeSignals.h"
#include "protocol/core/Rpc.h"
#include "protocol/emote/EmoteRpc.h"
#include "protocol/map/MapObject.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/tutorial/TutorialRpc.h"
#include "raid/RaidSystemInstaller.h"
#include "raid/api/RaidSignals.h"
#include "raid/api/records/MapRaidData.h"
#include "raid/matchmaking/MatchmakingManager.h"
#include "raid/matchmaking/VXMatchmakingService.h"
#include "raid/templates/RaidSettingsTemplate.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/combat/Combat.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "signals/GameStateSignals.h"
#include "signals/UISignals.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/support/FixedFTUEState.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;
using Character = Protos::Common::Character;
using Method = Protos::Method;
using State = CombatV2::CombatV2Proto_CombatState;
using Result = CombatV2::CombatV2Proto_CombatResult;
using Action = CombatV2::CombatActionV2;
using JoinResult = CombatV2::JoinNpcCombatV2OutProto_Result;

// The sandbox must know both characters, as their templates are read from its catalog under the
// ids the constructor registers for the client.
constexpr Character ROBOT = Character::CHARACTER_KESTRIN;
constexpr Character ENEMY = Character::CHARACTER_NOCTURI_SOLDIER;

/// The combat manager, its service and the session against the sandbox's server. The playback is played by the test:
/// it applies each queued combat message to the session at once.
class CombatFightTest : public RPCTest {
protected:
    CombatFightTest()
    {
        // The order matters: everything is bound first, signals are recorded next, then the
        // account connects, and only after that are the services resolved and kept.
        InstallRPC();
        GetContainer().BindInstance<IGameStateManager>(m_states);
        GetContainer().BindInstance<IFTUEState>(m_ftue);
        GetContainer().BindInstance<IPlayerManager>(m_player);
        GetContainer().Bind<RaidSettingsTemplate>().WithInterfaces();
        GetContainer().Bind<CombatGameMasterTemplates>().WithInterfaces();
        CombatSystemInstaller installer;
        installer.InstallBindings(GetContainer());
        RaidSystemInstaller().InstallBindings(GetContainer());
        GetContainer().Bind<VXMatchmakingService>().InterfacesOnly();
        GetContainer().Bind<MatchmakingManager>().WithInterfaces();
        Declare<NarrativeActionWasTakenSignal, PlayerDidTriggerTutorialModalSignal, LobbyDidUpdateSignal,
                InboxDidUpdateSignal, GameStateDidHardResetSignal>();
        // Recording starts before the first request, so no signal of a fight can be missed; the
        // vectors fill up on their own while frames run.
        m_finishes = &Record<CombatDidFinishSignal>();
        m_rewards = &Record<CombatDidReceiveRewardsSignal>();
        m_noRewards = &Record<CombatDidNotReceiveRewardsSignal>();
        m_joins = &Record<CombatDidJoinSignal>();
        m_failedJoins = &Record<CombatDidNotJoinSignal>();
        m_stateChanges = &Record<CombatSessionStateDidChangeSignal>();
        m_account = Connect();
        const auto templates = Resolve<CombatGameMasterTemplates>();
        // The same ids name the templates in the sandbox's catalog. With an id the server does not
        // have, a fight prepared here would name an unknown template in its join.
        templates->AddOrUpdateCharacter("COMBAT_CHARACTER_KESTRIN", {.Character = ROBOT});
        templates->AddOrUpdateCharacter("COMBAT_CHARACTER_NOCTURI_SOLDIER", {.Character = ENEMY});
        m_manager = Resolve<ICombatManager>();
        m_sessions = Resolve<CombatSessionManager>();
        m_queue = Resolve<CombatUpdateQueue>();
        m_context = Resolve<CombatContext>();
    }

    /// What the playback does with each queued message, at once; the logs it brought are kept.
    void Play()
    {
        // Runs until the queue is empty, so a caller sees the session after the newest message and
        // not the states in between.
        while (const CombatUpdateQueue::Message message = m_queue->TryDequeue()) {
            m_sessions->SetLogs(*message);
            // Messages can arrive with no session open, for example after a fight was left.
            // Copying right after SetLogs takes the entries of this one message, which is why the
            // ids in the collected logs rise by exactly 1.
            if (m_sessions->Session())
                m_logs.insert(m_logs.end(), m_sessions->Session()->Logs().begin(), m_sessions->Session()->Logs().end());
            m_sessions->SetPlayerStates(message);
            m_sessions->SetState(*message);
        }
    }

    bool PlayUntil(const std::function<bool()>& condition)
    {
        // The queue is played on each check and before the condition, otherwise a condition on the
        // session's state could never come true.
        return RunUntil([&] {
            Play();
            return condition();
        });
    }

    // Without a session this reads as UNSET, so conditions can ask for a state before the join and
    // after the session has ended.
    State SessionState() const { return m_sessions->Session() ? m_sessions->Session()->State() : State::UNSET; }

    /// Joins a fight of the robot against the enemy and plays on to the player's first move.
    void Join()
    {
        // A failed assertion returns from this helper only; the calling test goes on with whatever
        // session there is.
        ASSERT_TRUE(m_context->PrepareDebugCombat(ROBOT, ENEMY, false));
        std::optional<StartCombatResult> started;
        m_manager->StartCombat(m_context, true, Unowned([&](const StartCombatResult& result) { started = result; }));
        ASSERT_TRUE(PlayUntil([&] { return SessionState() == State::PICK_MOVE; }));
        ASSERT_TRUE(started && started->DidSucceed());
    }

    /// The player's choice: the ultimate once it is charged, else the card in hand when it can be paid, else a
    /// recharge. Plays until the player's next turn or the end.
    void TakeTurn()
    {
        // A copy, because playing the reply changes the session's players while the choice below
        // still refers to the hand.
        const CombatPlayer player = *m_sessions->Session()->GetNonNPCPlayer(0);
        const auto& hand = player.Character.Deck.CurrentCard;
        if (player.Character.IsUltimateReady())
            m_manager->UseUltimate({});
        else if (hand && player.Character.Stats.Energy >= hand->EnergyCost())
            m_manager->UseCard({});
        else
            m_manager->Recharge({});
        // First the state has to leave PICK_MOVE. Without this wait the next one would be
        // satisfied at once by the turn that is just being played.
        ASSERT_TRUE(PlayUntil([&] { return SessionState() != State::PICK_MOVE; }));
        ASSERT_TRUE(
            PlayUntil([&] { return SessionState() == State::PICK_MOVE || SessionState() == State::END_COMBAT; }));
    }

    /// Plays turns until the fight ends.
    void Fight()
    {
        // The limit of 80 turns keeps a fight that never ends from hanging the run; the state then
        // is still not END_COMBAT, and no finish has been recorded for the caller to find.
        for (int turn = 0; turn < 80 && SessionState() == State::PICK_MOVE; ++turn)
            TakeTurn();
    }

    Sandbox::CharacterLoadoutsState& Robots()
    {
        // The server's own record of the robots, by reference, so a test can both check it and
        // change it before a join.
        return GetServer().GetAccount(m_account)->Get<Sandbox::CharacterLoadoutsState>();
    }

    TestGameStates m_states;
    FixedFTUEState m_ftue;
    testing::NiceMock<MockPlayerManager> m_player;
    // The key under which the server keeps the connected player's account.
    std::string m_account;
    Ref<ICombatManager> m_manager;
    Ref<CombatSessionManager> m_sessions;
    Ref<CombatUpdateQueue> m_queue;
    Ref<CombatContext> m_context;
    // Collected over all messages played so far, while the session is only asked for the logs of
    // the current one.
    std::vector<CombatSessionLog> m_logs;
    // Points at the list that Record fills, as do the fields below; clearing one starts a new
    // count.
    std::vector<CombatDidFinishSignal>* m_finishes = nullptr;
    std::vector<CombatDidReceiveRewardsSignal>* m_rewards = nullptr;
    std::vector<CombatDidNotReceiveRewardsSignal>* m_noRewards = nullptr;
    std::vector<CombatDidJoinSignal>* m_joins = nullptr;
    std::vector<CombatDidNotJoinSignal>* m_failedJoins = nullptr;
    std::vector<CombatSessionStateDidChangeSignal>* m_stateChanges = nullptr;
};

TEST_F(CombatFightTest, AFightIsPlayedToTheEndAndItsRewardsCollected)
{
    Join();
    EXPECT_EQ(m_states.state, GameState::Combat);
    ASSERT_EQ(m_joins->size(), 1u);
    // Copied before the fight, as its health is compared with the server's number at the very end.
    const CombatPlayer start = *m_sessions->Session()->GetNonNPCPlayer(0);
    EXPECT_EQ(start.Character.Deck.CurrentCard->Display->Source.Type,
              CombatCardSource::SourceType::CharacterCombatCardSlot)
        << "the hand is dealt from the loadout's card slots";
    Fight();
    ASSERT_EQ(SessionState(), State::END_COMBAT);
    // Read now, since the session is gone once the rewards arrive.
    const int32_t finalHealth = m_sessions->Session()->GetNonNPCPlayer(0)->Character.Stats.Health;

    ASSERT_EQ(m_finishes->size(), 1u);
    EXPECT_EQ((*m_finishes)[0].Result, Result::COMBAT_RESULT_WIN);
    // The test never calls EndCombat: reaching the end of the fight is enough for the manager to
    // ask for the rewards.
    ASSERT_TRUE(RunUntil([&] { return !m_rewards->empty(); }));
    EXPECT_TRUE((*m_rewards)[0].DidReceiveRewards);
    EXPECT_FALSE((*m_rewards)[0].Rewards->Rewards.empty());
    EXPECT_FALSE(m_sessions->Session()) << "the rewards end the session";
    EXPECT_EQ(GetServer().Count(Method::GET_COMBAT_REWARDS_V2), 1);
    EXPECT_EQ(GetServer().Count(Method::GET_MAP_OBJECT_DETAILS), 1)
        << "with no map around, the rewards still travel with their region's details";

    // The enemy corroded the robot and put scrap into its deck, and each step is logged once, in order.
    const auto hasCorrode = [](const CombatSessionLog& log) {
        return std::ranges::any_of(log.Player.Character.StatusEffects, [](const CombatStatusEffect& effect) {
            return effect.Type == CombatStatusEffectType::Corrode;
        });
    };
    EXPECT_TRUE(std::ranges::any_of(m_logs, hasCorrode));
    EXPECT_TRUE(std::ranges::any_of(m_logs, [](const CombatSessionLog& log) {
        return log.Card && log.Card->HasAddToDeckBehavior(CombatV2::CombatTargetV2::COMBAT_TARGET_OPPONENT);
    }));
    // Each id must be one above the entry before it. A message played twice would repeat an id,
    // and a lost one would leave a gap.
    for (size_t i = 1; i < m_logs.size(); ++i)
        EXPECT_EQ(m_logs[i].RawProto.Id, m_logs[i - 1].RawProto.Id + 1);
    EXPECT_EQ(m_logs.back().Action, Action::COMBAT_ACTION_FAINT);

    // The robot keeps the health the fight left it, and the server has granted the XP.
    EXPECT_EQ(Robots().loadouts.TryGet(int32_t(ROBOT))->Health, float(finalHealth));
    EXPECT_LT(finalHealth, start.Character.Stats.Health);
    Sandbox::PlayerInventory inventory(GetServer(), *GetServer().GetAccount(m_account));
    EXPECT_GT(inventory.State().progression.size(), 0u);
}

} // namespace
} // namespace Tavro

namespace Tavro {
namespace {

TEST_F(CombatFightTest, BothSidesStartWithTheNumbersOfTheirCombatTemplates)
{
    using Template = Sandbox::TemplateCatalog::Template;
    const auto change = [&](const std::string& id, const std::function<void(Template&)>& edit) {
        auto catalog = GetServer().State<Sandbox::TemplateCatalog>(); // Holds the server while it lasts.
        // Edits a decoded copy and stores it back encoded, so the change goes through the same
        // form the catalog keeps. Every edit has to come before Join, which is when the stats are
        // taken from the templates.
        Template changed = catalog->Get(id);
        edit(changed);
        catalog->SetEncoded(id, changed.ToBytes());
    };
    change("COMBAT_CHARACTER_KESTRIN", [](Template& t) { t.MutableClientCombatCharacterTemplate().BaseAttack = 4; });
    change("COMBAT_CHARACTER_NOCTURI_SOLDIER", [](Template& t) {
        t.MutableClientCombatCharacterTemplate().MaxHealth = 77;
        t.MutableClientCombatCharacterTemplate().BaseEnergize = 2;
    });
    Join();
    const CombatCharacterStats robot = m_sessions->Session()->GetNonNPCPlayer(0)->Character.Stats;
    const CombatCharacterStats enemy = m_sessions->Session()->GetNpcPlayer(0)->Character.Stats;
    EXPECT_EQ(robot.AttackBase, 4);
    EXPECT_EQ(enemy.MaxHealth, 77);
    // Only MaxHealth was changed to 77; current health follows because the enemy enters the fight
    // at its maximum.
    EXPECT_EQ(enemy.Health, 77);
    EXPECT_EQ(enemy.EnergyGainBase, 2);
}

TEST_F(CombatFightTest, AStaleCombatIsLeftAndTheJoinTriedOnceMore)
{
    Join();
    const std::string stale = m_sessions->Session()->Id();
    // Another join while the first fight still runs on the server: it fails with that fight, which is left.
    std::vector<StartCombatResult> results;
    m_manager->StartCombat(m_context, true,
                           Unowned([&](const StartCombatResult& result) { results.push_back(result); }));
    ASSERT_TRUE(PlayUntil([&] { return !results.empty(); }));
    EXPECT_TRUE(results[0].DidSucceed());
    // Three joins: the one by Join, the second that is refused because of the running fight, and
    // the repeat after that fight was left.
    EXPECT_EQ(GetServer().Count(Method::JOIN_NPC_COMBAT_V2), 3);
    ASSERT_EQ(GetServer().Received<Method::LEAVE_COMBAT_V2>().size(), 1u);
    EXPECT_EQ(GetServer().Received<Method::LEAVE_COMBAT_V2>()[0].CombatId, stale);
    EXPECT_NE(m_sessions->Session()->Id(), stale);
    // The refusal in the middle stays internal; with the retry successful, listeners hear of no
    // failed join.
    EXPECT_TRUE(m_failedJoins->empty());

    // Without a retry the failure is reported, with no leave.
    m_manager->StartCombat(m_context, false,
                           Unowned([&](const StartCombatResult& result) { results.push_back(result); }));
    ASSERT_TRUE(PlayUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(TakeErrors("Failed to start combat: ERROR_ALREADY_JOINED_COMBAT"), 1);
    EXPECT_EQ(results[1].Result, JoinResult::ERROR_ALREADY_JOINED_COMBAT);
    // ShouldRetry describes the error and not what happened: it is true although this call forbade
    // the retry and none was made.
    EXPECT_TRUE(results[1].ShouldRetry());
    EXPECT_EQ(m_failedJoins->size(), 1u);
    EXPECT_EQ(GetServer().Count(Method::LEAVE_COMBAT_V2), 1);
}

TEST_F(CombatFightTest, AnUnpreparedContextIsRefusedWithoutARequest)
{
    // Resolving the service from outside is expected to throw, so tests and other code have to go
    // through the manager.
    EXPECT_THROW(Resolve<ICombatService>(), BindingError) << "the server client is the combat manager's alone";
    std::optional<StartCombatResult> result;
    m_context->Clear();
    m_manager->StartCombat(m_context, true, Unowned([&](const StartCombatResult& started) { result = started; }));
    // Checked without running a frame, so the refusal and the callback must both come within the
    // StartCombat call itself.
    EXPECT_EQ(TakeErrors("Failed to start combat: the combat context hasn't yet been initialized"), 1);
    ASSERT_TRUE(result);
    // UNSET tells the caller that no server answer stands behind this failure.
    EXPECT_EQ(result->Result, JoinResult::UNSET);
    // A request sent by mistake would need a few frames to reach the server and be counted.
    RunFrames(3);
    EXPECT_EQ(GetServer().Count(Method::JOIN_NPC_COMBAT_V2), 0);
}

TEST_F(CombatFightTest, ASecondMoveGoesOutAndOnlyARefusalOnThePlayersTurnGivesTheTurnBack)
{
    Join();
    std::vector<PickMoveCombatResult> replies;
    // Drops the changes recorded during Join, so the later checks see only what the two moves
    // cause.
    m_stateChanges->clear();
    // Both moves are given in the same frame, before any reply, so the client still takes it to be
    // the player's turn for each.
    m_manager->UseCard(Unowned([&](const PickMoveCombatResult& reply) { replies.push_back(reply); }));
    m_manager->Recharge(Unowned([&](const PickMoveCombatResult& reply) { replies.push_back(reply); }));
    // RunUntil and not PlayUntil: the first move's reply stays in the queue, and a state change
    // recorded here could only come from the handling of the refusal.
    ASSERT_TRUE(RunUntil([&] { return replies.size() == 2; }));
    const auto moves = GetServer().Received<Method::PICK_COMBAT_MOVE_V2>();
    ASSERT_EQ(moves.size(), 2u) << "both are sent; the server decides";
    EXPECT_EQ(moves[0].PlayerCombatAction(), Action::COMBAT_ACTION_USE_CARD);
    EXPECT_TRUE(replies[0].DidSucceed());
    EXPECT_FALSE(replies[1].DidSucceed());
    // A recharge travels as COMBAT_ACTION_DISCARD_CARD, which is why the error names that action.
    EXPECT_EQ(TakeErrors("Failed PickMove for `COMBAT_ACTION_DISCARD_CARD`: ERROR_INVALID_COMBAT_STATE"), 1);
    EXPECT_TRUE(m_stateChanges->empty()) << "the first move moved the fight on: the turn is not given back";
    ASSERT_TRUE(PlayUntil([&] { return SessionState() == State::PICK_MOVE; }));

    // The server refuses a card that the robot cannot pay for; the player's turn is announced again.
    const std::string id = m_sessions->Session()->Id();
    auto& fight = *GetServer().GetAccount(m_account)->Get<Sandbox::CombatsState>().combats.TryGet(id);
    // Takes the energy away on the server only. The client keeps its old number and sends the
    // card, so the refusal is the server's; the code relies on the first entry of the players
    // being the robot.
    fight.combat.Players.begin()->second.Character.Mutable().CombatStats[int32_t(
        CombatV2::CombatStatV2::COMBAT_STAT_ENERGY)] = 0;
    m_stateChanges->clear();
    m_manager->UseCard(Unowned([&](const PickMoveCombatResult& reply) { replies.push_back(reply); }));
    ASSERT_TRUE(PlayUntil([&] { return replies.size() == 3; }));
    EXPECT_EQ(TakeErrors("Failed PickMove for `COMBAT_ACTION_USE_CARD`: ERROR_INSUFFICIENT_ENERGY"), 1);
    EXPECT_FALSE(replies[2].DidSucceed());
    // Exactly one change, back to PICK_MOVE: the refusal left the fight where it was, so whoever
    // waits for the turn has to be told again.
    ASSERT_EQ(m_stateChanges->size(), 1u);
    EXPECT_EQ((*m_stateChanges)[0].CurrentState, State::PICK_MOVE);
    // The turn is the player's again, and its next move goes out.
    m_manager->Recharge({});
    ASSERT_TRUE(PlayUntil([&] {
        // Three states are accepted because Play drains the queue, and how far the fight has moved
        // on by then depends on the messages that came together.
        return SessionState() == State::OPPONENT_UPKEEP || SessionState() == State::OPPONENT_PICK_MOVE
               || SessionState() == State::UPKEEP;
    }));
}

TEST_F(CombatFightTest, FleeingEndsTheSessionSoThatALateReplyPlaysNowhere)
{
    Join();
    // Holds back the reply to the next move only; later moves are answered as usual.
    GetServer().Inject(Method::PICK_COMBAT_MOVE_V2, Sandbox::Fault::Delay(2), {.times = 1});
    m_manager->UseCard({});
    // Lets the move go out before the fight is left, so that its reply really is on the way.
    RunFrames(2);
    m_manager->LeaveCombat(std::nullopt, {});
    EXPECT_FALSE(m_sessions->Session()) << "leaving ends the session at once";
    // Runs on long enough for the delayed reply to arrive after the session has ended.
    RunSeconds(3);
    Play();
    EXPECT_EQ(m_queue->Count(), 0u);
    EXPECT_EQ(GetServer().Count(Method::LEAVE_COMBAT_V2), 1);

    // The next fight starts clean, from its own join.
    Join();
    EXPECT_EQ(m_sessions->Session()->Logs().size(), 1u) << "only the first upkeep of the new fight";
}

TEST_F(CombatFightTest, LeavingWithNoIdLeavesTheRunningFightAndWithNoFightDoesNothing)
{
    const auto& leaves = Record<CombatDidLeaveSignal>();
    // No id means the running fight, and there is none, so the call ends without a request. An id
    // that is present but empty, as given further down, is not the same and is reported as an
    // error.
    m_manager->LeaveCombat(std::nullopt, {});
    RunFrames(2);
    EXPECT_EQ(TakeLog(LogLevel::Error, ""), 0);
    m_manager->LeaveCombat(std::string(), {});
    EXPECT_EQ(TakeErrors("Cannot leave combat with empty combat ID"), 1) << "the service refuses an empty id";
    RunFrames(2);
    EXPECT_EQ(GetServer().Count(Method::LEAVE_COMBAT_V2), 0);

    Join();
    const std::string id = m_sessions->Session()->Id();
    m_manager->LeaveCombat(std::nullopt, {});
    ASSERT_TRUE(RunUntil([&] { return !leaves.empty(); }));
    // The request carries the running fight's id, although the caller named none and the signal
    // repeats only what the caller gave.
    EXPECT_EQ(GetServer().Received<Method::LEAVE_COMBAT_V2>().back().CombatId, id);
    EXPECT_EQ(leaves[0].CombatId, "") << "the signal carries the id the caller gave, none";
}

TEST_F(CombatFightTest, ALateReplyWhileTheNextJoinIsOnItsWayCutsNothingOfTheNewFight)
{
    Join();
    GetServer().Inject(Method::PICK_COMBAT_MOVE_V2, Sandbox::Fault::Delay(2), {.times = 1});
    m_manager->UseCard({});
    RunFrames(2);
    m_manager->LeaveCombat(std::nullopt, {});
    // The left fight's move is answered while the next join still waits for its own answer, with no fight open.
    GetServer().Inject(Method::JOIN_NPC_COMBAT_V2, Sandbox::Fault::Delay(4), {.times = 1});
    // Cleared so that the first collected entry belongs to the new fight.
    m_logs.clear();
    Join();
    ASSERT_FALSE(m_logs.empty());
    // Had the late reply moved the log cursor, the new fight's first entries would count as
    // already seen and its log would begin later than at 1.
    EXPECT_EQ(m_logs.front().RawProto.Id, 1) << "the new fight's log is played from its start";
    TakeTurn();
    const auto moves = GetServer().Received<Method::PICK_COMBAT_MOVE_V2>();
    EXPECT_EQ(moves.back().CombatId, m_sessions->Session()->Id());
    // The move names the last entry known when it was sent. Its reply brought later ones, so the
    // cursor must be below the newest id.
    EXPECT_LT(moves.back().LastCombatLogEntryId, m_logs.back().RawProto.Id);
}

TEST_F(CombatFightTest, AMoveLostInTransportHoldsNoTurn)
{
    Join();
    // The high count also swallows repeated sends of the same move during the 60 seconds below.
    GetServer().Inject(Method::PICK_COMBAT_MOVE_V2, Sandbox::Fault::Drop(), {.times = 1000});
    m_manager->UseCard({});
    RunSeconds(60);
    // Takes the transport errors out of the log; how many there are is of no interest here.
    TakeLog(LogLevel::Error, "");
    GetServer().ClearFaults();
    m_manager->Recharge({});
    // Looks for the recharge as the newest move the server received, which proves that the lost
    // card no longer blocks the turn.
    ASSERT_TRUE(RunUntil([&] {
        const auto moves = GetServer().Received<Method::PICK_COMBAT_MOVE_V2>();
        return !moves.empty() && moves.back().PlayerCombatAction() == Action::COMBAT_ACTION_DISCARD_CARD;
    })) << "the next move goes out";
    RunFrames(3);
    // The recharge may be accepted or refused by the server. The test claims only that it was
    // sent, so the count of errors is ignored.
    TakeLog(LogLevel::Error, "Failed PickMove");
}

TEST_F(CombatFightTest, EachSidesUpkeepIsAskedForAsThatSideWithTheCursors)
{
    Join();
    // A full turn passes through the enemy's upkeep and the player's before the player moves
    // again, so both kinds of request occur.
    TakeTurn();
    const std::string id = m_sessions->Session()->Id();
    int npc = 0;
    int player = 0;
    for (const auto& upkeep : GetServer().Received<Method::PROCESS_COMBAT_UPKEEP_V2>()) {
        EXPECT_EQ(upkeep.CombatId, id);
        EXPECT_GT(upkeep.LastCombatLogEntryId, 0);
        // The case tells which side asks and the flag's value is checked on its own, since a false
        // in the NpcMove case would still select that case.
        if (upkeep.TypeCase() == CombatV2::ProcessCombatUpkeepV2Proto::TypeOneofCase::NpcMove) {
            EXPECT_TRUE(upkeep.NpcMove());
            ++npc;
        } else {
            EXPECT_EQ(upkeep.PlayerCombatAction(), Action::COMBAT_ACTION_PROCESS_UPKEEP) << "never the card in hand";
            ++player;
        }
    }
    // At least one of each, as the number of upkeeps depends on the course of the fight.
    EXPECT_GE(npc, 1);
    EXPECT_GE(player, 1);
}

TEST_F(CombatFightTest, RewardsAlreadyCollectedAreRefusedAndSaySoWithoutEndingTheSession)
{
    Join();
    const std::string id = m_sessions->Session()->Id();
    auto& fight = *GetServer().GetAccount(m_account)->Get<Sandbox::CombatsState>().combats.TryGet(id);
    // Ends the fight on the server and marks its rewards as taken, while the client's session is
    // still in the player's turn.
    fight.combat.CombatState = State::END_COMBAT;
    fight.hasCollectedRewards = true;
    std::optional<CombatV2::GetCombatRewardsV2OutProto> reply;
    // Called by hand, because the client has seen no end of the fight and would not ask by itself.
    m_manager->EndCombat(Unowned([&](const CombatV2::GetCombatRewardsV2OutProto& answer) { reply = answer; }));
    ASSERT_TRUE(RunUntil([&] { return reply.has_value(); }));
    EXPECT_EQ(reply->Result, CombatV2::GetCombatRewardsV2OutProto_Result::ERROR_ALREADY_RECEIVED_REWARDS);
    ASSERT_EQ(m_noRewards->size(), 1u);
    EXPECT_TRUE(m_rewards->empty());
    EXPECT_TRUE(m_sessions->Session()) << "only collected rewards end the session";
}

TEST_F(CombatFightTest, ALostFightLeavesTheRobotDownAndStillGivesXp)
{
    // Gives the account its loadouts first; the next line dereferences the robot's entry, which
    // therefore has to exist.
    Sandbox::StockRobots(GetServer(), *GetServer().GetAccount(m_account));
    // With 4 health the robot falls before it can win, which makes the loss certain enough for the
    // test to count on.
    Robots().loadouts.TryGet(int32_t(ROBOT))->Health = 4;
    Join();
    Fight();
    ASSERT_EQ(m_finishes->size(), 1u);
    EXPECT_EQ((*m_finishes)[0].Result, Result::COMBAT_RESULT_LOSE);
    ASSERT_TRUE(RunUntil([&] { return !m_rewards->empty(); }));
    EXPECT_EQ((*m_rewards)[0].CombatResult, Result::COMBAT_RESULT_LOSE);
    EXPECT_EQ(Robots().loadouts.TryGet(int32_t(ROBOT))->Health, 0);

    // A robot at no health cannot fight, and rewards are given once.
    m_manager->EndCombat({});
    // The rewards have already ended the session, so a second EndCombat fails on the client and
    // asks the server for nothing.
    EXPECT_EQ(TakeErrors("Failed ending combat: Combat session is null"), 1);
    std::optional<StartCombatResult> result;
    m_manager->StartCombat(m_context, true, Unowned([&](const StartCombatResult& started) { result = started; }));
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_EQ(TakeErrors("Failed to start combat: ERROR_UNABLE_TO_JOIN_COMBAT"), 1);
    // The robot is still at 0 health on the server. A retry was allowed, yet this refusal is
    // handed straight to the caller.
    EXPECT_EQ(result->Result, JoinResult::ERROR_UNABLE_TO_JOIN_COMBAT);
}

} // namespace
} // namespace Tavro

namespace Tavro {
namespace {

/// Set dressing of both kinds of fight, and one entry without an object.
constexpr const char* REMOTE_STAGE = R"({
  "children": {
    "Remote": {}, "Standard": {},
    "Switch": {"RemoteCombatObjectManager": {"m_objects": [
      {"ActivationTarget": "Remote", "Object": "Remote"}, {"ActivationTarget": "Standard", "Object": "Standard"},
      {"ActivationTarget": "Remote"}]}}
  }
})";

TEST_F(CombatFightTest, TheSceneShowsTheObjectsOfTheKindOfFightOnceItsContextIsKnown)
{
    // Placed before any fight is prepared, so the switch starts with a context that does not yet
    // know its kind.
    const Ref<SceneObject> stage = Instantiate(Content::Parse<SceneObject>(REMOTE_STAGE));
    const Ref<SceneObject> remote = &stage->GetTransform().Find("Remote")->GetSceneObject();
    const Ref<SceneObject> standard = &stage->GetTransform().Find("Standard")->GetSceneObject();
    RunFrames(3);
    // With the kind unknown nothing is hidden, neither object being the wrong one yet. The entry
    // without an object must be passed over as well.
    EXPECT_TRUE(remote->IsActiveSelf());
    EXPECT_TRUE(standard->IsActiveSelf());

    Join();
    // The switch reacts in a frame after the context is prepared, not within Join.
    RunFrames(1);
    EXPECT_FALSE(remote->IsActiveSelf()) << "the fight is not a remote one";
    EXPECT_TRUE(standard->IsActiveSelf());
}

} // namespace
} // namespace Tavro

namespace Tavro {
namespace {

/// A raid floor in the player's turn, as a raid server would send it.
CombatV2::CombatV2Proto RaidCombat()
{
    // The state is fixed at PICK_MOVE with ada active. Each handler below answers with this same
    // fight, so the turn never moves on through a reply.
    CombatV2::CombatV2Proto combat{.CombatId = "raid-combat",
                                   .CombatState = State::PICK_MOVE,
                                   .ActivePlayer = "ada",
                                   .CombatType = CombatV2::CombatV2Proto_CombatType::COMBAT_TYPE_RAID};
    combat.Players["ada"] = {.Codename = "ada"};
    // Only this player is marked as an NPC, which leaves ada as the one whose turn is timed.
    combat.Players["boss"] = {.Codename = "boss", .IsNpc = true};
    return combat;
}

TEST_F(CombatFightTest, ARaidIsPolledAndATurnThatRunsOutOfTimeRecharges)
{
    // Set before the fight starts, as the turn's countdown begins from this value.
    Resolve<RaidSettingsTemplate>()->Set({.PickMoveDurationSeconds = 90});
    auto& server = GetServer();
    // From here on raids are answered by these handlers instead of the sandbox's own fight logic,
    // and each reply succeeds.
    server.On<Method::JOIN_NPC_COMBAT_V2>([](Sandbox::Call&, const CombatV2::JoinNpcCombatV2Proto&) {
        return CombatV2::JoinNpcCombatV2OutProto{.Result = JoinResult::SUCCESS, .Combat = RaidCombat()};
    });
    server.On<Method::GET_COMBAT_V2>([](Sandbox::Call&, const CombatV2::GetCombatV2Proto&) {
        return CombatV2::GetCombatV2OutProto{.Result = CombatV2::GetCombatV2OutProto_Result::SUCCESS,
                                             .Combat = RaidCombat()};
    });
    server.On<Method::PICK_COMBAT_MOVE_V2>([](Sandbox::Call&, const CombatV2::PickCombatMoveV2Proto&) {
        return CombatV2::PickCombatMoveV2OutProto{.Result = CombatV2::PickCombatMoveV2OutProto_Result::SUCCESS,
                                                  .Combat = RaidCombat()};
    });
    const auto& turnsOut = Record<CombatRaidTurnDidRunOutOfTimeSignal>();

    Protos::Map::RaidMapObjectProto raidObject;
    raidObject.RaidInfo.Mutable().RaidId = 5;
    raidObject.RaidInfo.Mutable().Enemy.push_back({.RaidEnemyId = 51, .Character = ENEMY});
    const MapRaidData raid(raidObject, MapObjectInfo("region-9", {.Latitude = 1, .Longitude = 2}), nullptr);
    ASSERT_TRUE(m_context->PrepareRaidCombat(raid, ROBOT, raid.RaidEnemies[0]));
    EXPECT_TRUE(m_context->IsRaid());
    const auto join = m_context->GetJoinCombatProto();
    // In a raid the join names its enemy by the raid's own id, 51, and not by a spawn point or a
    // patrol.
    ASSERT_EQ(join.OriginCase(), CombatV2::JoinNpcCombatV2Proto::OriginOneofCase::RaidParams);
    EXPECT_EQ(join.RaidParams()->RaidEnemyId, 51);

    m_manager->StartCombat(m_context, true, {});
    ASSERT_TRUE(PlayUntil([&] { return SessionState() == State::PICK_MOVE; }));
    // A raid leads to its own game state, where the other fights lead to Combat.
    EXPECT_EQ(m_states.state, GameState::Raid);
    EXPECT_NEAR(m_manager->RemainingRaidTurnTimeSeconds(), 90, 0.5);

    RunSeconds(60);
    // The polls' replies have been queueing up during the 60 seconds and are applied together
    // here.
    Play();
    // 90 minus 60 leaves 30. The polled fights also say PICK_MOVE, so applying them must not start
    // the countdown again.
    EXPECT_NEAR(m_manager->RemainingRaidTurnTimeSeconds(), 30, 0.5);
    // 60 seconds at one poll per 5 make 12; the tolerance of 1 allows for where the first and last
    // poll fall.
    EXPECT_NEAR(server.Count(Method::GET_COMBAT_V2), 12, 1) << "a poll after every 5 s without a reply";
    EXPECT_EQ(server.Count(Method::PICK_COMBAT_MOVE_V2), 0);
    EXPECT_TRUE(turnsOut.empty());

    // Emotes go to everyone without a receiver, and a reply whose emotes moved on updates the emote log.
    server.On<Method::SEND_RAID_EMOTE>([](Sandbox::Call&, const Protos::Emote::SendRaidEmoteProto&) {
        CombatV2::CombatV2Proto combat = RaidCombat();
        // Both emote replies carry these entries, 3 and 4, so the first is news to the client and
        // the second is not.
        combat.SharedEmoteLog = {{.SenderCodename = "bo", .Id = 3}, {.SenderCodename = "cy", .Id = 4}};
        return Protos::Emote::SendRaidEmoteOutProto{.Status = Protos::Emote::SendRaidEmoteOutProto_Status::SUCCESS,
                                                    .Combat = combat};
    });
    const auto& emoteUpdates = Record<CombatEmoteLogDidUpdateSignal>();
    int replies = 0;
    m_manager->SendEmote(Protos::Emote::EmoteType::EMOTE_TYPE_WAVE, "",
                         Unowned([&](const SendCombatEmoteResult&) { ++replies; }));
    ASSERT_TRUE(RunUntil([&] { return replies == 1; }));
    m_manager->SendEmote(Protos::Emote::EmoteType::EMOTE_TYPE_GOOD, "bo",
                         Unowned([&](const SendCombatEmoteResult&) { ++replies; }));
    ASSERT_TRUE(RunUntil([&] { return replies == 2; }));
    const auto emotes = server.Received<Method::SEND_RAID_EMOTE>();
    ASSERT_EQ(emotes.size(), 2u);
    EXPECT_TRUE(emotes[0].ReceiverCodename.empty());
    EXPECT_EQ(emotes[1].ReceiverCodename, "bo");
    // 4 is the highest id of the first reply, sent back so the server knows what the client has
    // seen.
    EXPECT_EQ(emotes[1].LastSharedEmoteLogEntryId, 4);
    EXPECT_EQ(emoteUpdates.size(), 1u) << "the second reply brought no newer emote";
    // The first reply filled the log with 3 and 4. With the cursor at 4 the second drops entry 3,
    // leaving the one from cy.
    ASSERT_EQ(m_manager->EmoteLog().size(), 1u) << "the entry at the cursor stays, the older one goes";
    EXPECT_EQ(m_manager->EmoteLog()[0].SenderCodename(), "cy");

    // About 30 seconds were left, so 31 take the turn past its limit.
    RunSeconds(31);
    ASSERT_EQ(turnsOut.size(), 1u);
    const auto moves = server.Received<Method::PICK_COMBAT_MOVE_V2>();
    ASSERT_EQ(moves.size(), 1u);
    // The recharge the client sends on its own goes out once, under the same action as one chosen
    // by the player.
    EXPECT_EQ(moves[0].PlayerCombatAction(), Action::COMBAT_ACTION_DISCARD_CARD);
    // The reply to the recharge again says PICK_MOVE, and even that does not restart the
    // countdown.
    EXPECT_EQ(m_manager->RemainingRaidTurnTimeSeconds(), 0) << "the turn timer stays stopped until the next turn";
}

} // namespace
} // namespace Tavro

namespace Tavro {
namespace {

TEST_F(CombatFightTest, TheTutorialFightPitsTheBuddyAgainstAnEnemyUntilThatTutorialIsDone)
{
    using TutorialStatus = Protos::Tutorial::TutorialJoinNpcCombatV2OutProto_Status;
    using Tutorial = Protos::Tutorial::Tutorial;
    Sandbox::StockRobots(GetServer(), *GetServer().GetAccount(m_account));
    ASSERT_TRUE(m_context->PrepareDebugCombat(ROBOT, ENEMY, false));
    std::vector<TutorialStatus> results;
    const auto start = [&](Tutorial tutorial) {
        // The prepared context is reused for each attempt and only its tutorial changes, so the
        // answers differ by the tutorial and the server's state alone.
        m_context->SetTutorial(tutorial);
        m_manager->StartTutorialCombat(m_context, Unowned([&](TutorialStatus status) { results.push_back(status); }));
        // The count is taken after the call, so the wait ends only with an answer that arrives in
        // a later frame; one given within the call would already be included.
        return PlayUntil([&, count = results.size()] { return results.size() > count; });
    };

    ASSERT_TRUE(start(Tutorial::TUTORIAL_COMBAT));
    EXPECT_EQ(results.back(), TutorialStatus::SUCCESS);
    ASSERT_TRUE(PlayUntil([&] { return SessionState() == State::PICK_MOVE; })) << "the fight plays as any other";
    EXPECT_EQ(m_sessions->Session()->CombatType(), CombatV2::CombatV2Proto_CombatType::COMBAT_TYPE_TUTORIAL_STANDARD);

    // Refusals: a second one while it runs, an unset tutorial, and once the tutorial is completed.
    ASSERT_TRUE(start(Tutorial::TUTORIAL_COMBAT));
    EXPECT_EQ(results.back(), TutorialStatus::ERROR_INVALID_COMBAT_STATE);
    ASSERT_TRUE(start(Tutorial::TUTORIAL_UNSET));
    EXPECT_EQ(results.back(), TutorialStatus::ERROR_TUTORIAL_UNSET);
    m_manager->LeaveCombat(std::nullopt, {});
    // The leave has to reach the server before the next attempt, which would otherwise be refused
    // for the running fight and not for the completed tutorial.
    ASSERT_TRUE(RunUntil([&] { return GetServer().Count(Method::LEAVE_COMBAT_V2) == 1; }));
    // Marks the tutorial as done in the server's own player record; the client is not told.
    GetServer().GetAccount(m_account)->Get<Protos::Player::ClientPlayerProto>().CompletedTutorials.insert_or_assign(
        int32_t(Tutorial::TUTORIAL_COMBAT), Protos::Tutorial::TutorialProto{.CompletionMs = 1});
    ASSERT_TRUE(start(Tutorial::TUTORIAL_COMBAT));
    EXPECT_EQ(results.back(), TutorialStatus::ERROR_TUTORIAL_ALREADY_COMPLETED);
    // One error for each of the three refusals; the first start adds none.
    EXPECT_EQ(TakeErrors("Failed to start combat tutorial with error"), 3);
}

} // namespace
} // namespace Tavro

namespace Tavro {
namespace {

/// Joins that the server answers without a fight that can be played or left.
TEST_F(CombatFightTest, AJoinThatBringsNoPlayableFightIsReportedAsFailedAtOnce)
{
    struct Case {
        const char* name;
        JoinResult answer;
        bool bringsCombat;
        // What the caller and the signal get to see. A SUCCESS without a combat becomes UNSET,
        // while a real error is passed on as it came.
        JoinResult reported;
        const char* error;
    };
    const Case cases[] = {
        {"a success without a combat", JoinResult::SUCCESS, false, JoinResult::UNSET,
         "Failed to start combat: the server's SUCCESS carried no combat"},
        {"a stale combat without an id", JoinResult::ERROR_ALREADY_JOINED_COMBAT, true,
         JoinResult::ERROR_ALREADY_JOINED_COMBAT, "Failed to start combat: ERROR_ALREADY_JOINED_COMBAT"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Captured by value, so the handler owns its case and does not depend on the loop
        // variable.
        GetServer().On<Method::JOIN_NPC_COMBAT_V2>([test](Sandbox::Call&, const CombatV2::JoinNpcCombatV2Proto&) {
            CombatV2::JoinNpcCombatV2OutProto reply;
            reply.Result = test.answer;
            // Sets only the state and leaves the combat's id empty, so there is a stale fight but
            // nothing by which to leave it.
            if (test.bringsCombat)
                reply.Combat.Mutable().CombatState = State::PICK_MOVE;
            return reply;
        });
        // Both cases run in the same fixture and the server's counts and the recorded signals go
        // on growing, so the checks compare with the numbers before the join.
        const int joinsBefore = GetServer().Count(Method::JOIN_NPC_COMBAT_V2);
        const size_t failedBefore = m_failedJoins->size();
        ASSERT_TRUE(m_context->PrepareDebugCombat(ROBOT, ENEMY, false));
        std::optional<StartCombatResult> result;
        m_manager->StartCombat(m_context, true, Unowned([&](const StartCombatResult& started) { result = started; }));
        ASSERT_TRUE(PlayUntil([&] { return result.has_value(); }));
        EXPECT_EQ(TakeErrors(test.error), 1);
        EXPECT_FALSE(result->DidSucceed());
        EXPECT_EQ(result->Result, test.reported);
        ASSERT_EQ(m_failedJoins->size(), failedBefore + 1);
        EXPECT_EQ(m_failedJoins->back().Result, test.reported);
        EXPECT_TRUE(m_joins->empty());
        EXPECT_FALSE(m_sessions->Session());
        // Still the state from before the attempt: neither case may switch to a combat scene.
        EXPECT_EQ(m_states.state, GameState::Authentication) << "no combat scene is loaded";
        RunFrames(3);
        // A retry was allowed, yet it is pointless without an id to leave, so the extra frames
        // must bring no further join.
        EXPECT_EQ(GetServer().Count(Method::JOIN_NPC_COMBAT_V2), joinsBefore + 1) << "no second join";
        EXPECT_EQ(GetServer().Count(Method::LEAVE_COMBAT_V2), 0);
    }
}

TEST_F(CombatFightTest, ATutorialJoinWhoseSuccessBringsNoCombatIsNotTakenAsAFight)
{
    using TutorialStatus = Protos::Tutorial::TutorialJoinNpcCombatV2OutProto_Status;
    GetServer().On<Method::TUTORIAL_JOIN_NPC_COMBAT_V2>(
        [](Sandbox::Call&, const Protos::Tutorial::TutorialJoinNpcCombatV2Proto&) {
            // The reply's combat is never filled in, only its status.
            Protos::Tutorial::TutorialJoinNpcCombatV2OutProto reply;
            reply.Status = TutorialStatus::SUCCESS;
            return reply;
        });
    ASSERT_TRUE(m_context->PrepareDebugCombat(ROBOT, ENEMY, false));
    m_context->SetTutorial(Protos::Tutorial::Tutorial::TUTORIAL_COMBAT);
    std::optional<TutorialStatus> status;
    m_manager->StartTutorialCombat(m_context, Unowned([&](TutorialStatus answered) { status = answered; }));
    ASSERT_TRUE(PlayUntil([&] { return status.has_value(); }));
    EXPECT_EQ(TakeErrors("Failed to start combat tutorial: the server's SUCCESS carried no combat"), 1);
    // As with the ordinary join, the server's SUCCESS is not passed on; the caller gets UNSET
    // because no fight can be played.
    EXPECT_EQ(*status, TutorialStatus::UNSET);
    EXPECT_TRUE(m_joins->empty());
    EXPECT_FALSE(m_sessions->Session());
    EXPECT_EQ(m_states.state, GameState::Authentication);
}

} // namespace
} // namespace Tavro
