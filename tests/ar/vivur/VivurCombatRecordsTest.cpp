/*
 * Checks the parts of a fight that need no running session: how a player action converts to and
 * from its wire forms, how latency is averaged and projected at real clock sizes, and how the
 * state manager orders changes asked for inside a change. The action and latency cases call the
 * classes directly and compare what comes back, without starting a container. The state case
 * starts one, records the change signals, then drives the manager by a tick, by a direct call and
 * over the bus.
 */
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/LatencyCalculator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "protocol/combinerpeeractions/CombinerPeerActions.h"
#include "protocol/vivur/VivurRpc.h"
#include "tests/ar/vivur/VivurFightTest.h"

namespace Tavro {
namespace {

using namespace Protos::Vivur;
using TargetType = VivurCombatTarget::TargetType;
using TargetCase = VivurCombatTargetProto::TypeOneofCase;

class VivurCombatRecordsTest : public VivurFightTest {
protected:
    // Counts from NOW_MS, so At(400) is 400 ms after the fixture's server time and can be compared
    // with wire times such as NOW_MS + 1000.
    static DateTime At(int64_t ms) { return DateTime::FromUnixMilliseconds(NOW_MS + ms); }
};

TEST_F(VivurCombatRecordsTest, APredictionTellsTheServerOnlyWhatItMayJudge)
{
    const OrmekObjectHandle turret("turret", -1);
    const OrmekObjectHandle projectile("p1", NOW_MS);
    const auto attack = [&](VivurCombatTarget target, bool destroys) {
        // The three times are the start, the moment of the hit and the end. Passing a turret makes
        // this a station use that carries the attack inside it.
        return VivurCombatPlayerAction::Attack(2, At(0), At(400), At(1000), target, 3, false, destroys, turret);
    };
    // A projectile hit gives a prediction just when it destroys the projectile; otherwise the
    // result is empty, so callers have to test it before reading it.
    EXPECT_FALSE(attack({.Type = TargetType::Projectile, .TargetProjectile = projectile}, false).ToPredictionProto());
    const auto destroyed = attack({.Type = TargetType::Projectile, .TargetProjectile = projectile}, true);
    EXPECT_EQ(destroyed.ToPredictionProto()->UseStation()->Attack()->Target->TypeCase(), TargetCase::Projectile);
    // The index counts from zero and the wire enum from one, so index 2 must come out as
    // WEAK_POINT_3. Sending the index unshifted would name the neighbouring weak point.
    const auto weakPoint = attack({.Type = TargetType::VivurWeakPoint, .CombinerWeakpointIndex = 2}, false);
    EXPECT_EQ(weakPoint.ToPredictionProto()->UseStation()->Attack()->Target->VivurWeakPoint(),
              VivurCombatVivurWeakPoint::VIVUR_COMBAT_VIVUR_WEAK_POINT_3);
    const auto shield = VivurCombatPlayerAction::Shield(2, At(0), At(5000), turret).ToPredictionProto();
    EXPECT_TRUE(shield->UseStation()->Shield());
    EXPECT_FALSE(shield->UseStation()->Attack());
    // With a turret the outer action is USE_STATION, and ToStationAction unwraps the ATTACK in it.
    // That inner action has nothing further to unwrap, so a second call comes back empty.
    EXPECT_EQ(destroyed.Type, Action::VIVUR_COMBAT_ACTION_USE_STATION);
    EXPECT_EQ(destroyed.ToStationAction()->Type, Action::VIVUR_COMBAT_ACTION_ATTACK);
    EXPECT_FALSE(destroyed.ToStationAction()->ToStationAction());

    // A player's attack, plain or a station's, tells the other phones of no station-disable time.
    const auto plain = VivurCombatPlayerAction::Attack(2, At(0), At(400), At(1000), {.Type = TargetType::Vivur}, 3,
                                                       false, false, std::nullopt);
    // The disable time must reach peers as 0, while the attack's own end still travels in full:
    // At(1000) becomes NOW_MS + 1000.
    for (const auto& sent : {plain.ToPeerPredictionProto(), destroyed.ToStationAction()->ToPeerPredictionProto()}) {
        ASSERT_TRUE(sent.Action->Attack());
        EXPECT_EQ(sent.Action->Attack()->DamageStationDisableEndMs, 0);
        EXPECT_EQ(sent.Action->Attack()->AttackEndMs, NOW_MS + 1000);
    }
}

TEST_F(VivurCombatRecordsTest, WireActionsEndAsTheirKindSays)
{
    struct Case {
        const char* what;
        VivurCombatActionProto proto;
        DateTime end;
    };
    // Where the wire gives no usable end, the action's end falls back to its start. Here the end
    // is 0 and the start NOW_MS, so At(0) is expected rather than the Unix epoch.
    VivurCombatActionProto shield{.CombatAction = Action::VIVUR_COMBAT_ACTION_SHIELD, .ActionStartMs = NOW_MS};
    shield.SetShield({.ShieldEndMs = 0});
    VivurCombatActionProto idle{.CombatAction = Action::VIVUR_COMBAT_ACTION_IDLE, .ActionStartMs = NOW_MS};
    VivurCombatActionProto use{.CombatAction = Action::VIVUR_COMBAT_ACTION_USE_STATION, .ActionStartMs = NOW_MS};
    use.SetUseStation({.Target = VivurCombatTargetStationProto{.ObjectId = "turret"}});
    // The extreme start and end show that a time too large for DateTime is clamped to
    // DateTime::Max() instead of wrapping round.
    VivurCombatActionProto huge{.CombatAction = Action::VIVUR_COMBAT_ACTION_SPAWN_PROJECTILE,
                                .ActionStartMs = INT64_MIN};
    huge.SetSpawnProjectile({.ActionEndMs = INT64_MAX});
    const Case cases[] = {
        {"a shield without an end", shield, At(0)},
        {"an idle without a payload", idle, At(0)},
        {"a station use off the wire", use, At(0)},
        {"times beyond the calendar", huge, DateTime::Max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VivurCombatPlayerAction(1, c.proto).EndTime(), c.end) << c.what;
    // The wire target carries an object id and no second handle value, so the handle built from it
    // holds 0 there.
    EXPECT_EQ(VivurCombatPlayerAction(1, use).UseStationInfo->Station, OrmekObjectHandle("turret", 0));
    VivurCombatActionProto collect{.CombatAction = Action::VIVUR_COMBAT_ACTION_COLLECT_AMMO_PICKUP,
                                   .ActionStartMs = NOW_MS};
    collect.SetCollectAmmoPickup({.Target = VivurCombatTargetAmmoPickupProto{.ObjectId = "ammo-2", .SpawnMs = NOW_MS}});
    EXPECT_FALSE(VivurCombatPlayerAction(1, collect).CollectAmmoInfo) << "a logged or peer collect names no pickup";
}

TEST_F(VivurCombatRecordsTest, TheLatencyLineStaysInRangeAtUnixTimes)
{
    Latency::LatencyCalculator calculator(5);
    // Latency grows by 2 ms for every millisecond: Unix milliseconds squared would not fit in 64 bits.
    for (int64_t i = 0; i < 3; ++i) {
        const int64_t endMs = NOW_MS + 1000 * i;
        // The start is set back from the end by the wanted latency: 100, 2100 and 4100 ms for i =
        // 0, 1 and 2. Samples are measured on Time's clock, which SetServerMs does not set here.
        Time::SetUtcNow(DateTime::FromUnixMilliseconds(endMs - (100 + 2000 * i)));
        calculator.StartSample("poll");
        Time::SetUtcNow(DateTime::FromUnixMilliseconds(endMs));
        calculator.StopSample("poll");
    }
    // The average is (100 + 2100 + 4100) / 3 = 2100. One more second along the line adds 2000 to
    // the last sample, giving 6100.
    EXPECT_EQ(calculator.GetAverageLatency(), 2100);
    EXPECT_EQ(calculator.GetEstimatedLatencyAtTime(NOW_MS + 3000), 6100);
    // Ten seconds before the first sample the line would give 100 - 20,000 = -19,900, and a
    // negative latency is reported as 0.
    EXPECT_EQ(calculator.GetEstimatedLatencyAtTime(NOW_MS - 10'000), 0);
}

TEST_F(VivurCombatRecordsTest, TheSixthSamplePushesTheFirstOut)
{
    Latency::LatencyCalculator calculator(5);
    // The latencies run from 10 to 60 ms under one key. The calculator was made for five samples,
    // so the sixth drops the 10 and leaves 20 to 60.
    for (int64_t i = 1; i <= 6; ++i) {
        Time::SetUtcNow(DateTime::FromUnixMilliseconds(NOW_MS));
        calculator.StartSample("key");
        Time::SetUtcNow(DateTime::FromUnixMilliseconds(NOW_MS + 10 * i));
        calculator.StopSample("key");
    }
    ASSERT_EQ(calculator.Samples().size(), 5u);
    // 20 comes from the second round, the oldest sample still held, and not from the newest one,
    // which took 60.
    EXPECT_EQ(calculator.LastSampledLatency(), 20);
}

/// A state that asks for the next one when it is entered, as the first state does.
class ChainedState final : public CombinerGameStateBase {
public:
    static void Describe(TypeBuilder<ChainedState>& type) { type.NoMembers(); }
    ChainedState(CombinerGameState id, CombinerGameState next)
        : m_id(id)
        , m_next(next)
    {
    }
    CombinerGameState StateID() const override { return m_id; }
    void OnEnter() override
    {
        // Calls back into the manager while it is still entering this state, which is the nesting
        // under test. None marks the end of a chain.
        if (manager && m_next != CombinerGameState::None)
            manager->SetState(m_next);
    }

    // Assigned by the test once the container has started; while it is null, entering the state
    // asks for nothing.
    Ref<CombinerGameStateManager> manager;

private:
    CombinerGameState m_id;
    CombinerGameState m_next;
};

TEST_F(VivurCombatRecordsTest, StateChangesAskedForDuringAChangeFollowIt)
{
    auto& changes = Record<CombinerGameStateDidChangeSignal>();
    GetContainer().Bind<ChainedState>(CombinerGameState::Initialize, CombinerGameState::ARSetup).WithInterfaces();
    GetContainer().Bind<ChainedState>(CombinerGameState::ARSetup, CombinerGameState::None).WithInterfaces();
    GetContainer().Bind<ChainedState>(CombinerGameState::Win, CombinerGameState::None).WithInterfaces();
    GetContainer().Bind<CombinerGameStateManager>().WithInterfaces().AsOwnClass();
    StartContainer();
    const auto manager = Resolve<CombinerGameStateManager>();
    // The states need the manager before the first tick, because that tick enters Initialize,
    // whose OnEnter asks for ARSetup at once.
    for (const auto& state : GetContainer().ResolveAll<ICombinerGameState>())
        state.As<ChainedState>()->manager = manager;

    // One tick yields both changes. The nested request waits for the first change to be announced,
    // so listeners hear None to Initialize before Initialize to ARSetup.
    manager->Tick();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].CurrentState, CombinerGameState::Initialize);
    EXPECT_EQ(changes[0].PreviousState, CombinerGameState::None);
    EXPECT_EQ(changes[1].CurrentState, CombinerGameState::ARSetup);
    EXPECT_EQ(changes[1].PreviousState, CombinerGameState::Initialize);
    // Asking for None announces nothing, and the second win finds Win already current. The three
    // requests below therefore add a single change to the two recorded above.
    manager->SetState(CombinerGameState::None);
    Bus().Fire(VivurCombatPlayersDidWinSignal{7});
    Bus().Fire(VivurCombatPlayersDidWinSignal{7});
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(manager->CurrentStateID(), CombinerGameState::Win);
}

} // namespace
} // namespace Tavro
