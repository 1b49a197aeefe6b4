/*
 * Plays timed actions against a server clock that the tests move by hand, and records the start,
 * damage and end signals that come out. Actions reach the timeline through AddAction or through a
 * reply applied to the held session, and a Tick turns the times that have passed into signals. The
 * shield and interruption cases skip the timeline and hand actions straight to the damage handler,
 * after firing the signals that change its mind. Moving the clock does nothing by itself, so a
 * Tick or a direct call has to follow.
 */
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/vivur/VivurCombatActionHandler.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/vivur/VivurRpc.h"
#include "tests/ar/vivur/HeldSession.h"
#include "tests/ar/vivur/VivurFightTest.h"

namespace Tavro {
namespace {

using namespace Protos::Vivur;
using TargetType = VivurCombatTarget::TargetType;

class VivurCombatTimelineTest : public VivurFightTest {
protected:
    VivurCombatTimelineTest()
    {
        GetContainer().Bind<HeldSession>().WithInterfaces().AsOwnClass();
        GetContainer().Bind<CombinerCombatDamageHandler>();
        GetContainer().Bind<VivurCombatActionHandler>();
        StartContainer();
        // The session goes in after the container has started and before the timeline is resolved.
        Resolve<HeldSession>()->session = StartedSession();
        // The result is dropped on purpose: resolving the handler here means it exists before a
        // test fires a signal or applies a reply.
        Timeline();
    }

    static Ref<VivurCombatActionHandler> Timeline() { return Resolve<VivurCombatActionHandler>(); }
    static DateTime At(int64_t ms) { return DateTime::FromUnixMilliseconds(NOW_MS + ms); }

    // A station use by player 0 that hits 400 ms after its start and ends after 1000 ms.
    // ToStationAction gives its twin, the attack itself with the same times.
    static VivurCombatPlayerAction StationAttack(int64_t startMs, TargetType target = TargetType::Vivur)
    {
        return VivurCombatPlayerAction::Attack(0, At(startMs), At(startMs + 400), At(startMs + 1000), {.Type = target},
                                               10, false, false, OrmekObjectHandle("turret", -1));
    }
};

TEST_F(VivurCombatTimelineTest, AStationUseStartsWithItsTwinAndOnlyTheTwinLands)
{
    auto& starts = Record<VivurCombatPlayerActionDidStartSignal>();
    auto& hits = Record<VivurCombatPlayerActionDidDealDamageSignal>();
    auto& ends = Record<VivurCombatPlayerActionDidEndSignal>();
    const auto use = StationAttack(0);
    // Both calls allow overlap because the twin covers the same span as the use; without it the
    // second would be refused.
    ASSERT_TRUE(Timeline()->AddAction(use, true));
    ASSERT_TRUE(Timeline()->AddAction(*use.ToStationAction(), true));

    Timeline()->Tick();
    EXPECT_EQ(starts.size(), 2u);
    EXPECT_TRUE(hits.empty());
    // 400 ms is exactly the moment of the hit, so a time that has just been reached counts as
    // passed. Both actions are running, yet one hit is reported, and it comes from the ATTACK
    // twin.
    SetServerMs(NOW_MS + 400);
    Timeline()->Tick();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Action.Type, Action::VIVUR_COMBAT_ACTION_ATTACK);
    SetServerMs(NOW_MS + 1000);
    Timeline()->Tick();
    EXPECT_EQ(ends.size(), 2u);
    // Ended actions leave the list, but the entry for player 0 stays, since at(0) would throw if
    // the key were gone.
    EXPECT_TRUE(Timeline()->Actions().at(0).empty());
}

TEST_F(VivurCombatTimelineTest, OverlapAndEqualityDecideWhatGoesOn)
{
    struct Case {
        const char* what;
        int64_t startMs;
        bool overlapAllowed;
        bool added;
    };
    // The first action covers 0 to 1000 with its end excluded: a start at 500 is refused and one
    // at 1000 fits. Equality is tested apart from overlap, so a duplicate is refused even where
    // overlap is allowed.
    const Case cases[] = {
        {"the same action", 0, true, false},
        {"one that starts before the first ends", 500, false, false},
        {"one that starts as the first ends", 1000, false, true},
        {"an overlapping one where overlap is allowed", 600, true, true},
    };
    for (const Case& c : cases) {
        // Rows must not see each other's actions, or the base action would be refused as a
        // duplicate from the second row on.
        Timeline()->ClearActions();
        ASSERT_TRUE(Timeline()->AddAction(StationAttack(0), false));
        EXPECT_EQ(Timeline()->AddAction(StationAttack(c.startMs), c.overlapAllowed), c.added) << c.what;
    }
}

TEST_F(VivurCombatTimelineTest, ACancelledActionEndsWithoutASignal)
{
    auto& ends = Record<VivurCombatPlayerActionDidEndSignal>();
    const auto use = StationAttack(0);
    Timeline()->AddAction(use, true);
    Timeline()->Tick();
    // The action to cancel is rebuilt from the prediction message, so the timeline has to
    // recognise it after a trip through the wire form. The player index is passed separately.
    Timeline()->CancelAction(VivurCombatPlayerAction(0, *use.ToPredictionProto()));
    // Well past the action's end at 1000, where an action still on the timeline would have
    // announced it.
    SetServerMs(NOW_MS + 2000);
    Timeline()->Tick();
    EXPECT_TRUE(ends.empty());
}

TEST_F(VivurCombatTimelineTest, APlayersShieldGuardsTheStationsUntilItsEnd)
{
    auto& hits = Record<VivurCombatPlayerActionDidDealDamageSignal>();
    const auto damage = Resolve<CombinerCombatDamageHandler>();
    Bus().Fire(
        VivurCombatPlayerShieldDidActivateSignal{VivurCombatPlayerAction::Shield(0, At(0), At(5000), std::nullopt)});
    const auto onStation = StationAttack(0, TargetType::Station).ToStationAction();
    damage->TryApplyActionDamage(*onStation);
    EXPECT_TRUE(hits.empty());

    // The shield's player died, so its end is never announced; past its end it guards nothing.
    SetServerMs(NOW_MS + 5000);
    damage->TryApplyActionDamage(*onStation);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(VivurCombatTimelineTest, AnInterruptionCancelsAnAllStationsAttackWindingUp)
{
    auto& hits = Record<VivurCombatPlayerActionDidDealDamageSignal>();
    const auto damage = Resolve<CombinerCombatDamageHandler>();
    // An interruption at 200 falls between the first attack's start at 0 and its hit at 400, which
    // cancels it. The second attack starts at 300, after the interruption, and lands.
    Bus().Fire(CombinerCombatDidInterruptCombinerSignal{At(200)});
    damage->TryApplyActionDamage(*StationAttack(0, TargetType::AllStations).ToStationAction());
    EXPECT_TRUE(hits.empty());
    damage->TryApplyActionDamage(*StationAttack(300, TargetType::AllStations).ToStationAction());
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(VivurCombatTimelineTest, TheVivursScheduleIsPlayedOnce)
{
    auto& starts = Record<VivurCombatPlayerActionDidStartSignal>();
    VivurCombatProto reply = Fight();
    // Without its log the reply brings no joins, leaving the idle below as the one action to play.
    reply.CombatLog.clear();
    VivurCombatActionProto idle{.CombatAction = Action::VIVUR_COMBAT_ACTION_IDLE, .ActionStartMs = NOW_MS};
    idle.SetIdle({.IdleEndMs = NOW_MS + 3000});
    reply.Opponent->MutableAi().FutureActions = {idle};
    const auto session = Resolve<HeldSession>()->Session();
    // The same reply applied twice stands for a repeated answer that still lists the idle. It must
    // not be queued and started a second time.
    session->Apply(reply);
    session->Apply(reply);
    Timeline()->Tick();
    EXPECT_EQ(starts.size(), 1u);
}

} // namespace
} // namespace Tavro
