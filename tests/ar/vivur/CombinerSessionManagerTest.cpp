/*
 * Runs a fight through the session manager and the combat service against a sandbox server:
 * set-up, start, poll and leave. StartAFight calls StartSetup and then StartCombat and turns the
 * loop until the reply has come, after which the tests read the session and context that the
 * manager holds. Scene changes go to a fake that counts requests but fires no signal, so a test
 * that needs the scene to change fires that signal itself. The last test goes past the manager,
 * calls the combat service directly and scripts the server's replies to watch the shared server
 * clock.
 */
#include "ar/vivur/CombinerSessionManager.h"
#include "ar/api/vivur/CombinerCombatContext.h"
#include "ar/api/vivur/ICombinerCombatService.h"
#include "ar/api/vivur/VivurTime.h"
#include "ar/vivur/CombinerAnalytics.h"
#include "ar/vivur/CombinerCombatResults.h"
#include "ar/vivur/LatencyCalculator.h"
#include "ar/vivur/VXCombinerCombatService.h"
#include "ar/vivur/VivurCombatCharacterTemplates.h"
#include "core/api/state/GameState.h"
#include "core/api/state/IGameStateManager.h"
#include "core/rpc/VXTimeService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "map/api/regions/spawn/IMapRegionPOIManager.h"
#include "signals/GameStateSignals.h"
#include "tests/ar/vivur/VivurFightTest.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

using namespace Protos::Vivur;

/// Counts the game states asked for: the real manager would load the fight's scene.
struct CountingGameStates final : IGameStateManager {
    GameState CurrentState() const override { return state; }
    GameState PreviousState() const override { return GameState::None; }
    void SetState(GameState next) override
    {
        // The new state is in force at once, so a caller that asks for CurrentState right after
        // its request already sees it.
        state = next;
        ++requests;
    }
    void RevertToPreviousState() override {}
    void CommitCurrentState() override {}
    // This changes the state without raising the count, so requests reflects SetState calls alone.
    void ResetToMap() override { state = GameState::Map; }

    GameState state = GameState::Map;
    int requests = 0;
};

class CombinerSessionManagerTest : public RPCTest {
protected:
    CombinerSessionManagerTest()
    {
        InstallRPC();
        Declare<VivurCombatSessionDidStartSignal, VivurCombatSessionDidEndSignal, VivurCombatSessionDidLogSignal,
                VivurCombatSessionDidUpdatePlayersSignal, VivurCombatSessionDidUpdateSharedStateSignal,
                VivurCombatOrmekSessionDidUpdateSignal, VivurCombatStateDidChangeSignal, VivurCombatPlayerDidJoinSignal,
                VivurCombatPlayerDidLeaveSignal, VivurCombatCharacterStatsDidChangeSignal,
                VivurCombatPlayerCharacterDidDieSignal, VivurCombatCombinerShieldDidUpdateSignal,
                CombinerCombatEndTimeDidChangeSignal, VivurCombatPlayersDidWinSignal, VivurCombatPlayersDidLoseSignal,
                GameStateDidChangeSignal, VivurCombatPlayerActionDidStartSignal,
                VivurCombatPlayerActionDidDealDamageSignal, VivurCombatCharacterActivateShieldSignal,
                CombinerCombatTimerDamagedSignal, CombinerPlayerDidBecomeHostSignal, CombinerPlayerDidBecomePeerSignal,
                CombinerPlayerDidSetupLocalARSignal, CombinerPlayerDidJoinP2PSignal, CombinerCombatWeakpointAddedSignal,
                CombinerCombatWeakpointRemovedSignal, CombinerCombatWeakpointReceivedDamageSignal>();
        // The poll test gives its attack times that lie one second apart, equal to this duration;
        // change the two together.
        m_templates->AddOrUpdateTemplate(
            "VIVUR_COMBAT_KESTRIN",
            {.Character = Protos::Common::Character::CHARACTER_KESTRIN, .AttackDurationMs = 1000});
        // The container gets the fixture's own object, so a test can read the counter directly in
        // m_states after the manager has used it.
        GetContainer().BindInstance<IGameStateManager>(m_states);
        GetContainer().BindInstance(Ref<IVivurCombatCharacterTemplates>(m_templates.get()));
        GetContainer().Bind<VXTimeService>().WithInterfaces().AsOwnClass();
        GetContainer().Bind<Latency::LatencyCalculator>(5).WithInterfaces();
        GetContainer().Bind<VXCombinerCombatService>().WithInterfaces();
        GetContainer().Bind<CombinerCombatSessionFactoryImpl>().As<CombinerCombatSessionFactory>();
        GetContainer().Bind<CombinerAnalyticsFactoryImpl>().As<CombinerAnalyticsFactory>();
        GetContainer().Bind<CombinerCombatWeakpointFactoryImpl>().As<CombinerCombatWeakpointFactory>();
        GetContainer().Bind<VivurCombatSessionPlayerFactoryImpl>().As<VivurCombatSessionPlayerFactory>();
        GetContainer().Bind<CombinerSessionManager>().WithInterfaces().AsOwnClass();
        Connect();
    }

    static Ref<CombinerSessionManager> Fights() { return Resolve<CombinerSessionManager>(); }

    // No combat id is given here. StartCombat supplies it for a managed fight, and the test that
    // calls the service directly writes it into its copy.
    static CombinerCombatContext Context()
    {
        return CombinerCombatContext::GetStandardContext(Protos::Common::Character::CHARACTER_KESTRIN, 7,
                                                         MapPOIInfo{.RegionID = "region"});
    }

    /// Starts the set-up and the server's fight, and runs until the reply.
    void StartAFight()
    {
        // The ASSERT macros need a function that returns void, so this helper hands nothing back;
        // tests fetch the session from Fights() afterwards.
        ASSERT_TRUE(Fights()->StartSetup(Context()));
        bool answered = false;
        // The callback writes to a local by reference, so it may run only while this function
        // does. RunUntil holds the function here until the reply arrives.
        Fights()->StartCombat("03E7", Unowned([&](const StartVivurCombatResult& result) {
                                  answered = true;
                                  EXPECT_TRUE(result.DidSucceed());
                              }));
        ASSERT_TRUE(RunUntil([&] { return answered; }));
    }

    CountingGameStates m_states;
    std::unique_ptr<VivurCombatCharacterTemplates> m_templates = std::make_unique<VivurCombatCharacterTemplates>();
};

TEST_F(CombinerSessionManagerTest, AStartMakesTheSessionAndAsksForTheFightsSceneOnce)
{
    // Recording has to begin before the fight starts, or the start signal would pass unseen.
    auto& starts = Record<VivurCombatSessionDidStartSignal>();
    StartAFight();
    ASSERT_TRUE(Fights()->Session());
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(Fights()->Session()->Players().size(), 2u);
    EXPECT_EQ(Fights()->Session()->LastLogIndex(), 3) << "two joins and the play area";
    // The context given to StartSetup had no id set by the test; the manager's own copy carries
    // the one passed to StartCombat.
    EXPECT_EQ(Fights()->Context()->CombatID, "03E7");
    // The reply came while the fight's scene was in force: it is not asked for again.
    EXPECT_EQ(m_states.requests, 1);
    // A second set-up during a running fight is refused with false and one logged error, and the
    // session in progress is not replaced by it.
    EXPECT_FALSE(Fights()->StartSetup(Context()));
    EXPECT_EQ(TakeErrors("Failed to start Vazuvave setup: Already in Vazuvave setup"), 1);
}

TEST_F(CombinerSessionManagerTest, APollCarriesAStationUseAndItsEchoReturns)
{
    StartAFight();
    const auto session = Fights()->Session();
    // The action's times are taken from the server's clock as the session last heard it, so they
    // do not depend on how far this machine's clock is off.
    const DateTime now = VivurTime::FromUnixMs(session->RawProto().ServerMs);
    // One attack by player 0 for 10 damage. The object handle marks it as the use of a station,
    // which is what makes the server log two entries for it below.
    const std::vector<VivurCombatPlayerAction> predictions{
        VivurCombatPlayerAction::Attack(0, now, now, now.AddSeconds(1), {.Type = VivurCombatTarget::TargetType::Vivur},
                                        10, false, false, OrmekObjectHandle("station-turret", -1))};
    std::optional<UpdateVivurCombatResult> reply;
    // This calls the service and not the manager, so the reply comes back to the test, which then
    // applies it to the session itself.
    Resolve<ICombinerCombatService>()->UpdateCombat(
        *Fights()->Context(), session->LastLogIndex(), predictions, {},
        Unowned([&](const UpdateVivurCombatResult& result) { reply = result; }));
    ASSERT_TRUE(RunUntil([&] { return reply.has_value(); }));
    ASSERT_TRUE(reply->DidSucceed());
    // One prediction was sent and one verdict returns, so the caller can tell the fate of what it
    // predicted.
    ASSERT_EQ(reply->RawProto->Predictions.size(), 1u);
    EXPECT_EQ(reply->RawProto->Predictions[0].PredictionStatus,
              VivurCombatActionPredictionOutProto_PredictionStatus::SUCCESS);
    // The session stands at log index 3 after the start. Applying the reply adds two entries, 4
    // and 5.
    session->Apply(*reply->CombatProto());
    EXPECT_EQ(session->LastLogIndex(), 5) << "the use, and the attack it stands for";
    // The two entries stand for a single hit of 10, and the enemy's health is 90 after it.
    EXPECT_EQ(session->TryGetEnemy()->Character().Stats().Health(), 90);
}

TEST_F(CombinerSessionManagerTest, LeavingTheFightsSceneEndsTheFightSoThatTheNextCanStart)
{
    StartAFight();
    // The leave's reply is lost: the scene is left all the same.
    Bus().Fire(GameStateDidChangeSignal{GameState::Map, GameState::CombinerAR});
    // Session and context are both gone straight after the signal, with no turn of the loop in
    // between, so the clean-up does not wait for the server.
    EXPECT_FALSE(Fights()->Session());
    EXPECT_FALSE(Fights()->Context());
    // The same call is refused while a fight is held, so a true here shows that the manager has
    // let go of the old one.
    EXPECT_TRUE(Fights()->StartSetup(Context()));
}

TEST_F(CombinerSessionManagerTest, OnlyASuccessThatCarriesItsCombatSetsTheServersTime)
{
    // This moment lies in 2030. A clock set from the reply therefore stands far apart from one
    // that still follows this machine.
    const int64_t serverMs = DateTime::FromUnixSeconds(1'900'000'000).ToUnixMilliseconds();
    // Four rounds: start without and with a combat, then update without and with one. Both replies
    // report success in each round, so the presence of the combat is the only difference within a
    // pair.
    for (const bool isStart : {true, false}) {
        for (const bool carriesCombat : {false, true}) {
            std::optional<VivurCombatProto> combat;
            if (carriesCombat)
                combat = VivurCombatProto{.ServerMs = serverMs};
            // The handlers are registered anew in each round and copy the combat, because the
            // local they copy from ends with the round while the handler stays with the server.
            GetServer().On<Protos::Method::START_VIVUR_COMBAT>([combat](Sandbox::Call&, const StartVivurCombatProto&) {
                StartVivurCombatOutProto reply{.Status = StartVivurCombatOutProto_Status::SUCCESS};
                if (combat)
                    reply.Combat = *combat;
                return reply;
            });
            GetServer().On<Protos::Method::UPDATE_VIVUR_COMBAT>(
                [combat](Sandbox::Call&, const UpdateVivurCombatProto&) {
                    UpdateVivurCombatOutProto reply{.Status = UpdateVivurCombatOutProto_Status::SUCCESS};
                    if (combat)
                        reply.Combat = *combat;
                    return reply;
                });
            // Puts the clock back to this machine's time. Without it the third round, an update
            // without a combat, would still find the 2030 time that the second round had set and
            // would fail.
            Resolve<VXTimeService>()->UpdateServerTime(Time::UtcNow().ToUnixMilliseconds());
            CombinerCombatContext context = Context();
            context.CombatID = "03E7";
            bool answered = false;
            if (isStart)
                Resolve<ICombinerCombatService>()->StartCombat(
                    context, Unowned([&](const StartVivurCombatResult&) { answered = true; }));
            else
                Resolve<ICombinerCombatService>()->UpdateCombat(
                    context, std::nullopt, {}, {}, Unowned([&](const UpdateVivurCombatResult&) { answered = true; }));
            ASSERT_TRUE(RunUntil([&] { return answered; }));
            // With a combat the clock must agree with the reply's time, without one with this
            // machine's. The limit of 60 seconds leaves room for the time that passes while the
            // reply is awaited, and the absolute value catches a clock that is off in either
            // direction.
            const double offBy = (Resolve<VXTimeService>()->CurrentTime()
                                  - (carriesCombat ? DateTime::FromUnixMilliseconds(serverMs) : Time::UtcNow()))
                                     .TotalSeconds();
            EXPECT_LT(std::abs(offBy), 60) << (isStart ? "start" : "update") << carriesCombat;
        }
    }
}

} // namespace
} // namespace Tavro
