/*
 * Feeds server replies into a combat session and checks what it keeps and which signals it fires.
 * Fight builds a reply, StartedSession applies the first one and later calls to Apply stand for
 * the polls after it. Recorders are set up before the session starts, because the first reply
 * already fires signals. The last two tests need no session: they check the shield's clock and the
 * reading of stats by themselves.
 */
#include "ar/vivur/CombinerCombatSession.h"
#include "engine/runtime/Time.h"
#include "tests/ar/vivur/VivurFightTest.h"

namespace Tavro {
namespace {

using namespace Protos::Vivur;

class CombinerCombatSessionTest : public VivurFightTest {};

TEST_F(CombinerCombatSessionTest, ReadsPlayersFromTheLogAndKeepsTheCursorAcrossAnEmptyBatch)
{
    auto& joins = Record<VivurCombatPlayerDidJoinSignal>();
    auto& leaves = Record<VivurCombatPlayerDidLeaveSignal>();
    VivurCombatProto combat = Fight();
    // A player who joins and leaves within one batch is logged twice and gone.
    combat.CombatLog.push_back(Join(3, Human(1, "brin")));
    // Fight() brings two log entries of its own, so with entries 3 and 4 the log holds four and
    // the cursor stands at 4. The three joins and one leave leave two players.
    combat.CombatLog.push_back(Leave(4, Human(1, "brin")));
    const auto session = StartedSession(combat);

    EXPECT_EQ(session->Players().size(), 2u);
    ASSERT_TRUE(session->LocalPlayer());
    EXPECT_EQ(session->LocalPlayer()->PlayerIndex(), 0);
    ASSERT_EQ(session->Log().size(), 4u);
    // The player is already gone from Players, but the log entry keeps its own hold on them and
    // can still name them.
    ASSERT_TRUE(session->Log()[3].Player);
    EXPECT_EQ(session->Log()[3].Player->Codename(), "brin");
    EXPECT_EQ(session->LastLogIndex(), 4);
    EXPECT_EQ(joins.size(), 3u);
    EXPECT_EQ(leaves.size(), 1u);
    EXPECT_TRUE(session->TryGetEnemy());

    // A second join of a known player makes no second player; an empty batch keeps log and cursor.
    VivurCombatProto again = Fight();
    again.CombatLog = {Join(5, Human(0, "ada"))};
    session->Apply(again);
    EXPECT_EQ(session->Players().size(), 2u);
    // The repeated join is still announced, making 3 + 1 signals, although the player list does
    // not grow.
    EXPECT_EQ(joins.size(), 4u);
    again.CombatLog.clear();
    session->Apply(again);
    EXPECT_EQ(session->LastLogIndex(), 5);
}

TEST_F(CombinerCombatSessionTest, AnnouncesAStateOnceAndTheEndTimeOnEveryReply)
{
    auto& states = Record<VivurCombatStateDidChangeSignal>();
    auto& ends = Record<CombinerCombatEndTimeDidChangeSignal>();
    const auto session = StartedSession();
    // The same reply again: the state is unchanged and stays quiet, while the end time is
    // announced a second time.
    session->Apply(Fight());
    EXPECT_EQ(states.size(), 1u);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(CombinerCombatSessionTest, AVivurDiesOnceAndNeverComesBack)
{
    auto& stats = Record<VivurCombatCharacterStatsDidChangeSignal>();
    auto& deaths = Record<VivurCombatPlayerCharacterDidDieSignal>();
    const auto session = StartedSession();
    // The vivur falls to 5, dies at 0 and is then reported at 10. The stats follow the server to
    // 10, but IsAlive stays false and no second death is announced.
    for (const int32_t health : {5, 0, 10}) {
        VivurCombatProto reply = Fight();
        // Without log entries each reply changes nothing but the opponent.
        reply.CombatLog.clear();
        reply.Opponent = Vivur(health);
        session->Apply(reply);
    }
    EXPECT_EQ(stats.size(), 3u);
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_FALSE(session->TryGetEnemy()->Character().IsAlive());
    EXPECT_EQ(session->TryGetEnemy()->Character().Stats().Health(), 10);
}

TEST_F(CombinerCombatSessionTest, PredictedAttacksSpendSharedAmmoButNeverBelowNothing)
{
    auto& shared = Record<VivurCombatSessionDidUpdateSharedStateSignal>();
    VivurCombatProto combat = Fight();
    combat.PlayerSharedState = VivurCombatHumanPlayerSharedStateProto{.Ammo = 1};
    const auto session = StartedSession(combat);
    VivurCombatTarget vivur{.Type = VivurCombatTarget::TargetType::Vivur};
    const DateTime now = ServerTime::UTCNow();
    // Two attacks a second apart meet a single unit of ammo: the first takes it from 1 to 0, the
    // second leaves it at 0 instead of -1.
    for (int i = 0; i < 2; ++i)
        Bus().Fire(VivurCombatPlayerActionDidStartSignal{
            VivurCombatPlayerAction::Attack(0, now.AddSeconds(i), now, now, vivur, 5, false, false, std::nullopt)});
    // A pickup that the room does not hold gives nothing.
    Bus().Fire(VivurCombatPlayerActionDidStartSignal{
        VivurCombatPlayerAction::CollectAmmoPickup(0, now, OrmekObjectHandle("nowhere", 1))});
    EXPECT_EQ(session->SharedState().AmmoCount, 0);
    EXPECT_EQ(shared.size(), 3u);
}

TEST_F(CombinerCombatSessionTest, WeakPointsAreKeyedFromOneAndKeyZeroIsIgnored)
{
    VivurCombatProto combat = Fight();
    VivurCombatVivurWeakPointProto weakPoint{
        .VivurWeakPoint = VivurCombatVivurWeakPoint::VIVUR_COMBAT_VIVUR_WEAK_POINT_1, .SpawnMs = NOW_MS - 1000};
    weakPoint.CombatStats[2] = 20;
    // Key 0 is dropped and key 1 becomes index 0, so of these two entries one weak point remains.
    // Applying the same reply again must not add another.
    combat.Opponent->MutableAi().VivurWeakPoint[0] = weakPoint;
    combat.Opponent->MutableAi().VivurWeakPoint[1] = weakPoint;
    const auto session = StartedSession(combat);
    session->Apply(combat);
    const auto& weakPoints = session->TryGetEnemy()->WeakPoints();
    ASSERT_EQ(weakPoints.size(), 1u);
    EXPECT_EQ(weakPoints.begin()->first, 0);
    EXPECT_TRUE(weakPoints.begin()->second->IsActive());
    EXPECT_EQ(weakPoints.begin()->second->Health(), 20);
}

TEST_F(CombinerCombatSessionTest, TheVivursShieldIsMeasuredByTheServersClock)
{
    // The phone's clock runs a minute behind the server's.
    Time::SetUtcNow(DateTime::FromUnixMilliseconds(NOW_MS - 60'000));
    VivurCombatPlayerProto vivur = Vivur();
    vivur.MutableAi().ShieldEndMs = NOW_MS + 5'000;
    const VivurCombatCombinerShieldDidUpdateSignal signal(vivur);
    // The end lies 5 seconds ahead by the server and 65 by the phone, so a duration taken from the
    // phone's clock would be a minute too long. An end 1 ms in the past would likewise still look
    // active to the phone.
    EXPECT_EQ(signal.ShieldDuration(), Duration::FromSeconds(5));
    vivur.MutableAi().ShieldEndMs = NOW_MS - 1;
    EXPECT_FALSE(VivurCombatCombinerShieldDidUpdateSignal(vivur).IsShieldActive());
}

TEST_F(CombinerCombatSessionTest, StatsReadFromTheirMapAndClampDamage)
{
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> entries;
        int32_t damage;
        int32_t health, maxHealth, attack;
        float ratio;
    };
    // In order: a missing health entry reads as 1, so 1 of 500; an empty map gives 1 of 1; a
    // maximum of 0 pulls the health to 0 and the ratio to 0 without dividing by zero; 10 - 50
    // stops at 0; negative damage heals, and 10 + 50 stops at the maximum of 20.
    const Case cases[] = {
        {{{2, 500}}, 0, 1, 500, 0, 1.0f / 500},  {{}, 0, 1, 1, 0, 1},
        {{{1, 10}, {2, 0}}, 0, 0, 0, 0, 0},      {{{1, 10}, {2, 20}, {3, 4}}, 50, 0, 20, 4, 0},
        {{{1, 10}, {2, 20}}, -50, 20, 20, 0, 1},
    };
    for (const Case& c : cases) {
        OrderedMap<int32_t, int32_t> map;
        for (const auto& [key, value] : c.entries)
            map[key] = value;
        const auto stats = CombinerCombatCharacterStats::FromMap(map).ApplyDamage(c.damage);
        EXPECT_EQ(stats, CombinerCombatCharacterStats(c.health, c.maxHealth, c.attack));
        EXPECT_FLOAT_EQ(stats.HealthRatio(), c.ratio);
    }
}

} // namespace
} // namespace Tavro
