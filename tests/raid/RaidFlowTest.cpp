/*
 * Plays raids from the lobby to the rewards against the sandbox server, and covers the ways a
 * start can fail. A test first joins the public lobby and waits until it should start, then starts
 * the raid through the raid service and drives the fights by waiting for session states. Recorders
 * collect the signals for floors, faints and the finish, and the server's request counts show what
 * was asked for and how often. Failures are set up by changing the robot's health on the server or
 * by replacing the server's replies. Errors that a test provokes are taken from the log by their
 * text.
 */
#include "combat/api/service/CombatServiceResults.h"
#include "protocol/combatv2/CombatV2Rpc.h"
#include "protocol/core/Rpc.h"
#include "protocol/raid/RaidRpc.h"
#include "raid/service/RaidServiceResults.h"
#include "tests/raid/RaidTest.h"

namespace Tavro {
namespace {

using Method = Protos::Method;
using Result = Protos::CombatV2::CombatV2Proto_CombatResult;
using StartStatus = Protos::Raid::StartRaidOutProto_Result;

/// A lobby that has come to its start, and the raid started from it.
class RaidFlowTest : public RaidTest {
protected:
    // The RPC settings are passed through so that a derived fixture can run the same flow with
    // another timeout.
    explicit RaidFlowTest(std::string_view rpcManager = DEFAULT_RPC_MANAGER)
        : RaidTest(rpcManager)
    {
        m_floors = &Record<CombatRaidDidCompleteFloorSignal>();
        m_nextFloors = &Record<CombatRaidWillStartFloorSignal>();
        m_faints = &Record<CombatRaidPlayerDidFaintSignal>();
        m_finishes = &Record<CombatRaidSessionDidFinishSignal>();
        m_spinners = &Record<CombatRaidSpinnerOnSignal>();
        // No test here reads this signal, so it is declared without a recorder.
        Declare<CombatRaidSpinnerOffSignal>();
    }

    /// Joins the home raid's public lobby and waits for its start.
    void ComeToTheStart()
    {
        ASSERT_TRUE(JoinPublic().DidSucceed());
        // The join time is in milliseconds and the clock runs in seconds; the extra second carries
        // the wait past the moment of the start.
        Advance(Sandbox::RaidWorld::PUBLIC_JOIN_MS / 1000.0 + 1);
        // The lobby is fetched again after the wait, because the answer to the join describes it
        // as it was before the start.
        ASSERT_TRUE(
            Await<GetLobbyResult>([&](auto callback) { m_matchmaking->GetLobby(std::move(callback)); }).DidSucceed());
        ASSERT_TRUE(m_matchmaking->CurrentLobby()->ShouldStart());
    }

    StartRaidResult Start(Character character = ROBOT, double seconds = 30)
    {
        std::optional<StartRaidResult> started;
        m_raids->StartRaid(m_matchmaking->CurrentLobby(), HomeRaid(), character,
                           Unowned([&](const StartRaidResult& result) { started = result; }));
        // If no answer comes within the given seconds, the expectation fails and the caller gets a
        // result with the status UNSET, so it can go on without an empty optional.
        EXPECT_TRUE(RunUntil([&] { return started.has_value(); }, seconds));
        return started.value_or(StartRaidResult(StartStatus::UNSET));
    }

    void SetRobotHealth(float health)
    {
        // The health is changed in the server's account, not through a request, so it counts from
        // the next fight the server sets up.
        Sandbox::SetRobotHealth(GetServer(), *GetServer().GetAccount(m_account), ROBOT, health);
    }

    std::vector<CombatRaidDidCompleteFloorSignal>* m_floors = nullptr;
    std::vector<CombatRaidWillStartFloorSignal>* m_nextFloors = nullptr;
    std::vector<CombatRaidPlayerDidFaintSignal>* m_faints = nullptr;
    std::vector<CombatRaidSessionDidFinishSignal>* m_finishes = nullptr;
    std::vector<CombatRaidSpinnerOnSignal>* m_spinners = nullptr;
};

TEST_F(RaidFlowTest, ARaidIsPlayedFromItsLobbyThroughItsFloorsToItsRewards)
{
    // At the half health that a new robot has, the boss, the strongest of the floors, outlasts it.
    const auto health = Sandbox::RobotHealthOf(GetServer(), *GetServer().GetAccount(m_account), ROBOT);
    ASSERT_TRUE(health);
    SetRobotHealth(float(health->maximum));
    ComeToTheStart();
    const StartRaidResult started = Start();
    ASSERT_TRUE(started.DidSucceed());
    ASSERT_TRUE(m_raids->RaidMetadata());
    EXPECT_EQ(m_states.state, GameState::Raid);
    // The floor being fought is not counted as remaining: three floors in all, one current and two
    // to come.
    EXPECT_EQ(m_raids->RemainingFloorCount(), 2);
    EXPECT_EQ(m_raids->CurrentEnemy()->RaidEnemyID, HomeRaid().RaidEnemies[0].RaidEnemyID);
    ASSERT_TRUE(m_raids->TryGetRaidPlayer("Wren"));
    EXPECT_TRUE(m_raids->TryGetRaidPlayer("Wren")->IsPresent());

    // One pass plays one floor. In the first, floor is 0: the wait ends with one completed floor
    // or a faint, and the next floor is announced with the number 1.
    for (int floor = 0; floor < 3 && m_finishes->empty(); ++floor) {
        ASSERT_TRUE(PlayUntil([&] { return SessionState() == State::PICK_MOVE; }));
        Fight();
        ASSERT_TRUE(PlayUntil([&] { return m_floors->size() > size_t(floor) || !m_faints->empty(); }));
        if (!m_faints->empty()) {
            // The faint screen's leave ends the fight.
            Resolve<ICombatManager>()->EndCombat({});
            break;
        }
        // After the last floor there is nothing to start, so the loop ends before it asks for a
        // next start time.
        if (m_raids->RemainingFloorCount() == 0)
            break;
        ASSERT_TRUE((*m_floors)[size_t(floor)].NextRaidStartTime);
        std::optional<bool> joined;
        m_raids->StartNextFloor(Unowned([&](const StartCombatResult& result) { joined = result.DidSucceed(); }));
        ASSERT_TRUE(RunUntil([&] { return joined.has_value(); }));
        ASSERT_TRUE(*joined);
        ASSERT_EQ(m_nextFloors->back().CurrentFloor, floor + 1);
    }
    ASSERT_TRUE(PlayUntil([&] { return !m_finishes->empty(); }));

    const CombatRaidSessionDidFinishSignal& finish = m_finishes->back();
    // The fight is really played and may end either way. A faint decides which result the finish
    // has to carry, and the checks below hold for a win and a loss.
    const bool won = m_faints->empty();
    EXPECT_EQ(finish.CombatResult, won ? Result::COMBAT_RESULT_WIN : Result::COMBAT_RESULT_LOSE);
    EXPECT_EQ(finish.CurrentEnemy, m_raids->CurrentEnemyIndex());
    ASSERT_TRUE(finish.CombatRewards);
    EXPECT_FALSE(finish.CombatRewards->Rewards.empty());
    EXPECT_EQ(m_spinners->size(), size_t(m_floors->size()));
    EXPECT_FALSE(m_raids->RaidMetadata());
    // The lobby is left after the raid's own data is cleared, so this has to be waited for while
    // the metadata is checked at once.
    ASSERT_TRUE(RunUntil([&] { return !m_matchmaking->CurrentLobby(); }));
    EXPECT_EQ(GetServer().Count(Method::GET_RAID_REWARDS), 1);
    EXPECT_EQ(GetServer().Count(Method::START_RAID), 1);
}

TEST_F(RaidFlowTest, ALostFloorWithNoTeamMateToReviveEndsItsFightOnceAndTheRaidWithALoss)
{
    ComeToTheStart();
    // With 1 health left the robot falls in its first fight, so the raid is lost before a floor is
    // completed.
    SetRobotHealth(1);
    ASSERT_TRUE(Start().DidSucceed());
    ASSERT_TRUE(PlayUntil([&] { return SessionState() == State::PICK_MOVE; }));
    Fight();
    ASSERT_EQ(SessionState(), State::END_COMBAT);
    // Every later update of the fallen fight meets the same condition.
    for (int update = 0; update < 3; ++update)
        Bus().Fire(CombatSessionPlayersDidUpdateSignal{.Session = m_sessions->Session()});
    ASSERT_TRUE(PlayUntil([&] { return !m_faints->empty(); }));
    EXPECT_FALSE((*m_faints)[0].IsAutoReviveAvailable) << "no team-mate has a fighting robot here";
    EXPECT_FALSE(m_raids->IsAwaitingRevive());
    ASSERT_TRUE(PlayUntil([&] { return !m_finishes->empty(); }));
    EXPECT_EQ(GetServer().Count(Method::GET_COMBAT_REWARDS_V2), 1) << "the fight is ended once";
    EXPECT_EQ(m_finishes->back().CombatResult, Result::COMBAT_RESULT_LOSE);
    EXPECT_TRUE(m_floors->empty());
}

TEST_F(RaidFlowTest, AStartThatCannotFightIsReportedAsAFailure)
{
    ComeToTheStart();
    // One second is enough here: the missing template is found before a request is sent, as the
    // count of 0 shows.
    const StartRaidResult noTemplate = Start(Character::CHARACTER_BRENNIC, 1);
    EXPECT_EQ(noTemplate.Result, StartStatus::ERROR_INVALID_COMBAT_CHARACTER_TEMPLATE_ID);
    EXPECT_EQ(GetServer().Count(Method::START_RAID), 0);
    EXPECT_EQ(TakeErrors("has no combat template"), 1);
}

TEST_F(RaidFlowTest, AFirstFightThatCannotBeJoinedLeavesTheStartASuccessAndCombatSaysSo)
{
    ComeToTheStart();
    // The recorder has to be in place before the start, since the signal is fired while the start
    // is still running.
    const auto& unjoined = Record<CombatDidNotJoinSignal>();
    // A robot without health is refused its fight.
    SetRobotHealth(0);
    const StartRaidResult started = Start(ROBOT, 60);
    EXPECT_TRUE(started.DidSucceed()) << "the raid itself started";
    EXPECT_EQ(GetServer().Count(Method::START_RAID), 1) << "a started raid is not started again";
    EXPECT_EQ(GetServer().Count(Method::JOIN_NPC_COMBAT_V2), 1);
    EXPECT_EQ(unjoined.size(), 1u);
    EXPECT_EQ(TakeErrors("Failed to start combat: ERROR_UNABLE_TO_JOIN_COMBAT"), 1);
    EXPECT_TRUE(m_raids->TryGetRaidPlayer(std::string(CODENAME))) << "the lobby's players are the raid's";
}

TEST_F(RaidFlowTest, OnlyAClosingOrExpiredRaidStopsTheStartAfterOneRequest)
{
    ComeToTheStart();
    // The expected requests for each answer: a raid that is closing or expired is final after 1,
    // while the other errors are tried again up to three times, 1 + 3 = 4.
    const struct {
        StartStatus answer;
        int requests;
    } cases[] = {{StartStatus::ERROR_RAID_CLOSING, 1},
                 {StartStatus::ERROR_RAID_EXPIRED, 1},
                 {StartStatus::ERROR_RAID_DOES_NOT_EXIST, 4},
                 {StartStatus::ERROR_INVALID_COMBAT_CHARACTER_TEMPLATE_ID, 4}};
    for (const auto& test : cases) {
        // The answer is copied into the handler, which therefore does not depend on the loop's
        // variable. The next case puts its own handler in place.
        GetServer().On<Method::START_RAID>([answer = test.answer](Sandbox::Call&, const Protos::Raid::StartRaidProto&) {
            return Protos::Raid::StartRaidOutProto{.Result = answer};
        });
        // The server counts over the whole test, so each case is measured as a difference. The
        // third begins at 2 and ends at 6, which gives its 4 requests.
        const int before = GetServer().Count(Method::START_RAID);
        const StartRaidResult result = Start(ROBOT, 30);
        EXPECT_EQ(result.Result, test.answer);
        EXPECT_EQ(GetServer().Count(Method::START_RAID) - before, test.requests) << Engine::EnumName(test.answer);
        TakeErrors(Engine::EnumName(test.answer));
    }
}

/// Replies may take half a minute before the RPC layer gives up on them.
class RaidFlowSlowReplyTest : public RaidFlowTest {
protected:
    // The timeout is in milliseconds. At 30 s it is longer than the 20 s delay below, so the late
    // reply arrives as a reply and not as a timeout.
    RaidFlowSlowReplyTest()
        : RaidFlowTest(R"({"m_requestBundler": ".", "m_timeout": 30000})")
    {
    }
};

TEST_F(RaidFlowSlowReplyTest, ARejoinWaitsForItsLeaveHoweverLateAndTheLateLeaveDoesNotEndTheRaid)
{
    ComeToTheStart();
    // The server holds the player in a stale fight at every join, and answers the first leave of it after 20 s.
    using JoinReply = Protos::CombatV2::JoinNpcCombatV2OutProto;
    GetServer().On<Method::JOIN_NPC_COMBAT_V2>([](Sandbox::Call&, const Protos::CombatV2::JoinNpcCombatV2Proto&) {
        return JoinReply{.Result = JoinReply::Types::Result::ERROR_ALREADY_JOINED_COMBAT,
                         .Combat = Protos::CombatV2::CombatV2Proto{.CombatId = "stale"}};
    });
    // The delay holds for one request, so a later leave is answered without it.
    GetServer().Inject(Method::LEAVE_COMBAT_V2, Sandbox::Fault::Delay(20), {.times = 1});
    auto& leaves = Record<CombatDidNotLeaveSignal>(); // The stale fight is not the server's.

    std::optional<StartRaidResult> started;
    // The service is called directly because the Start helper would wait for the result, and this
    // test has to look at the counts in between.
    m_raids->StartRaid(m_matchmaking->CurrentLobby(), HomeRaid(), ROBOT,
                       Unowned([&](const StartRaidResult& result) { started = result; }));
    ASSERT_TRUE(RunUntil([&] { return GetServer().Count(Method::LEAVE_COMBAT_V2) == 1; }));
    // At 18 s the delayed answer is still 2 s away, so a second start request by now would mean
    // that the rejoin had not waited. The 5 s allowed next reach past the 20 s.
    RunSeconds(18);
    EXPECT_EQ(GetServer().Count(Method::START_RAID), 1) << "the raid is started again only once the leave has answered";
    ASSERT_TRUE(RunUntil([&] { return !leaves.empty(); }, 5));
    ASSERT_TRUE(RunUntil([&] { return GetServer().Count(Method::START_RAID) == 2; }, 5));
    EXPECT_TRUE(m_finishes->empty()) << "the late leave belongs to the rejoin and does not end the raid";
    ASSERT_TRUE(RunUntil([&] { return started.has_value(); }, 60));
    EXPECT_FALSE(started->DidSucceed()) << "the server refuses a start once the raid's rewards were asked for";
    // Checked again at the end, because the finish could also have come between the late leave and
    // the answer to the start.
    EXPECT_TRUE(m_finishes->empty());
    TakeErrors("ERROR_ALREADY_JOINED_COMBAT");
    TakeErrors("ERROR_PLAYER_ALREADY_COLLECTED_REWARDS"); // The raid started again after its rewards.
    TakeErrors("ERROR_INVALID_COMBAT_ID");
}

} // namespace
} // namespace Tavro
