#include "protocol/core/Rpc.h"
#include "protocol/vivur/VivurRpc.h"
#include "tests/support/SandboxTest.h"

namespace Sandbox {
namespace {

using Corvane::SharedProtos::Method;
using namespace Corvane::SharedProtos::Vivur;
using Action = VivurCombatAction;
using PredictionStatus = VivurCombatActionPredictionOutProto_PredictionStatus;

class VivurServerTest : public SandboxTest {
protected:
    StartVivurCombatOutProto Start(const std::string& combatId = "03E7")
    {
        StartVivurCombatProto request{.MapObjectId = "region", .CombatId = combatId};
        request.SetCombatParams({.VivurId = 7, .VivurCombatCharacterTemplateId = "VIVUR_COMBAT_KESTRIN"});
        return Ask<Method::START_VIVUR_COMBAT>(std::move(request));
    }

    static VivurCombatActionPredictionProto StationUse(const std::string& station, int64_t startMs, bool attacks,
                                                       bool atTheWeakPoint = false)
    {
        VivurCombatActionPredictionProto prediction{.Action = Action::VIVUR_COMBAT_ACTION_USE_STATION,
                                                    .StartMs = startMs};
        auto& use = prediction.MutableUseStation();
        use.TargetStation = VivurCombatTargetStationProto{.ObjectId = station};
        if (attacks && atTheWeakPoint)
            use.MutableAttack().Target.Mutable().SetVivurWeakPoint(
                VivurCombatVivurWeakPoint::VIVUR_COMBAT_VIVUR_WEAK_POINT_1);
        else if (attacks)
            use.MutableAttack().Target.Mutable().SetVivur(true);
        else
            use.SetShield({});
        return prediction;
    }

    UpdateVivurCombatOutProto Update(std::vector<VivurCombatActionPredictionProto> predictions, int32_t cursor)
    {
        return Ask<Method::UPDATE_VIVUR_COMBAT>({.VivurId = 7,
                                                 .CombatId = "03E7",
                                                 .Predictions = std::move(predictions),
                                                 .LastCombatLogIndex = cursor,
                                                 .MapObjectId = "region"});
    }
};

TEST_F(VivurServerTest, AStartBringsTheVivurThePlayerAndTheRoom)
{
    SignIn();
    const auto reply = Start();
    ASSERT_EQ(reply.Status, StartVivurCombatOutProto_Status::SUCCESS);
    const VivurCombatProto& combat = *reply.Combat;
    ASSERT_EQ(combat.CombatLog.size(), 3u);
    EXPECT_EQ(combat.CombatLog[0].PlayerIndex, -1);
    // The vivur names the play area at once, so a phone knows it before its fight's screen opens.
    const auto& area = combat.CombatLog[1].CombatAction->AttackOutOfBounds()->Bounds;
    EXPECT_LT(area->MinX, 0);
    EXPECT_GT(area->MaxZ, 0);
    const auto& join = combat.CombatLog[2].CombatAction->Join()->Player;
    EXPECT_EQ(join->PlayerIndex, 0);
    EXPECT_TRUE(join->Human()); // Under the account's codename, which a player who only signed in lacks.
    EXPECT_EQ(combat.Opponent->PlayerIndex, -1);
    EXPECT_GT(combat.ServerMs, 0);
    EXPECT_GT(combat.PlayerSharedState->Ammo, 0);
    const auto& objects = combat.VivurOrmek->SpawnedObjects;
    EXPECT_EQ(std::ranges::count_if(objects, [](const auto& object) { return object.Enemy().Get() != nullptr; }), 1);
    EXPECT_TRUE(std::ranges::any_of(objects, [](const auto& o) { return o.SpawnedObject->ObjectId == "drone-0"; }));
    // The scanner, the command station and the hacking station stand too, of no kind the server knows, as their
    // templates name them. Only the hacking station is still charging: it is first ready half a minute in.
    for (const std::string id : {"station-scanner", "station-command", "station-hacking"}) {
        const auto found =
            std::ranges::find_if(objects, [&](const auto& o) { return o.SpawnedObject->ObjectId == id; });
        ASSERT_NE(found, objects.end()) << id;
        EXPECT_EQ(found->SpawnedObject->PrefabId, id);
        ASSERT_TRUE(found->Station()) << id;
        EXPECT_EQ(found->Station()->Station, VivurCombatStation::VIVUR_COMBAT_STATION_UNSET) << id;
        EXPECT_EQ(found->Station()->NextUseAvailableMs, id == "station-hacking" ? combat.CombatStartMs + 30'000 : 0)
            << id;
    }
    // A second start of the same fight by the same player adds nobody.
    EXPECT_EQ(Start().Combat->CombatLog.size(), 3u);
}

TEST_F(VivurServerTest, StationUsesAreJudgedAndLoggedOnce)
{
    SignIn();
    const int64_t now = Start().Combat->ServerMs;
    const auto reply = Update({StationUse("station-turret", now, true), StationUse("station-turret", now + 1, true),
                               StationUse("station-shield", now, true), StationUse("nowhere", now, false),
                               StationUse("station-scanner", now, false), StationUse("station-command", now, true)},
                              3);
    ASSERT_EQ(reply.Status, UpdateVivurCombatOutProto_Status::SUCCESS);
    ASSERT_EQ(reply.Predictions.size(), 6u);
    EXPECT_EQ(reply.Predictions[0].PredictionStatus, PredictionStatus::SUCCESS);
    EXPECT_EQ(reply.Predictions[1].PredictionStatus, PredictionStatus::ERROR_TARGET_STATION_USE_NOT_AVAILABLE);
    EXPECT_EQ(reply.Predictions[2].PredictionStatus,
              PredictionStatus::ERROR_USE_STATION_TYPE_DOES_NOT_MATCH_TEMPLATE_TYPE);
    EXPECT_EQ(reply.Predictions[3].PredictionStatus, PredictionStatus::ERROR_INVALID_USE_STATION_TARGET);
    // The scanner and the command station are worked on the phones: the server has no use of them to judge.
    EXPECT_EQ(reply.Predictions[4].PredictionStatus, PredictionStatus::ERROR_INVALID_USE_STATION_TARGET);
    EXPECT_EQ(reply.Predictions[5].PredictionStatus, PredictionStatus::ERROR_INVALID_USE_STATION_TARGET);
    // The turret's use and the attack it stands for.
    ASSERT_EQ(reply.Combat->CombatLog.size(), 2u);
    EXPECT_EQ(reply.Combat->CombatLog[0].LogIndex, 4);
    EXPECT_EQ(reply.Combat->CombatLog[1].LogIndex, 5);
    EXPECT_EQ(reply.Combat->Opponent->Character->CombatStats.at(1), 90);
    // The vivur's next attack is scheduled, a volley of two; a cursor past the log is refused.
    EXPECT_EQ(reply.Combat->Opponent->Ai()->FutureActions.size(), 2u);
    EXPECT_EQ(Update({}, 99).Status, UpdateVivurCombatOutProto_Status::ERROR_INVALID_COMBAT_LOG_INDEX);
}

TEST_F(VivurServerTest, TheVivursAttackHurtsThePlayersOnceWhenItLands)
{
    // The phones take an attack's damage off the players at its damage time; a server that kept them whole gave the
    // health back with its next reply.
    SignIn();
    Start();
    const auto healthAfter = [&](double seconds) {
        GetServer().AdvanceClock(Duration::FromMilliseconds(seconds * 1000));
        return Update({}, 2).Combat->Players.at("0").Character->CombatStats.at(1);
    };
    EXPECT_EQ(healthAfter(13.9), 100); // The first attack starts 12 s in and lands 2 s later.
    EXPECT_EQ(healthAfter(0.2), 90);
    EXPECT_EQ(healthAfter(0.2), 90);
    EXPECT_EQ(healthAfter(1), 90); // Ended and dropped from the schedule, it is not dealt again.
    EXPECT_EQ(healthAfter(12), 80);
}

TEST_F(VivurServerTest, TheLastWeakPointDownStunsTheVivurForAWhile)
{
    SignIn();
    const int64_t start = Start().Combat->ServerMs;
    // The weak point takes two shots; the first leaves the vivur as it was.
    auto reply = Update({StationUse("station-turret", start, true, true)}, 2);
    EXPECT_EQ(reply.Combat->Opponent->Ai()->StunEndMs, 0);
    const auto scheduled = reply.Combat->Opponent->Ai()->FutureActions.size();
    ASSERT_GT(scheduled, 0u);
    GetServer().AdvanceClock(Duration::FromSeconds(2));
    const int64_t downMs = start + 2000;
    reply = Update({StationUse("drone-0", downMs, true, true)}, 2);
    ASSERT_EQ(reply.Predictions[0].PredictionStatus, PredictionStatus::SUCCESS);
    const auto& ai = *reply.Combat->Opponent->Ai();
    EXPECT_EQ(ai.StunStartMs, downMs);
    EXPECT_GT(ai.StunEndMs, downMs);
    EXPECT_EQ(ai.NumTimesAllWeakpointsDestroyed, 1);
    EXPECT_EQ(ai.LastActionInterruptedMs, downMs);
    // The attack it was winding up is called off and none starts during the stun.
    EXPECT_TRUE(std::ranges::none_of(ai.FutureActions, [](const auto& action) { return action.Attack().Get(); }));
    const int64_t stunEndMs = ai.StunEndMs;
    const int32_t health = reply.Combat->Opponent->Character->CombatStats.at(1);
    // While stunned a shot at the vivur does twice its damage; after the stun, its own.
    GetServer().AdvanceClock(Duration::FromSeconds(2));
    reply = Update({StationUse("station-turret", downMs + 2000, true)}, 2);
    EXPECT_EQ(reply.Combat->Opponent->Character->CombatStats.at(1), health - 20);
    GetServer().AdvanceClock(Duration::FromMilliseconds(static_cast<double>(stunEndMs - downMs)));
    reply = Update({StationUse("station-turret", stunEndMs + 2000, true)}, 2);
    EXPECT_EQ(reply.Combat->Opponent->Character->CombatStats.at(1), health - 30);
}

TEST_F(VivurServerTest, AFightThatRunsOutIsLostAndPaysOnce)
{
    SignIn();
    Start();
    GetServer().AdvanceClock(Duration::FromMinutes(6));
    // The first poll after the end brings the result as any reply does; the phone stops there, so a poll after
    // that one is refused, still with the final state.
    const auto ended = Update({StationUse("drone-0", GetServer().Now().ToUnixMilliseconds(), true)}, 2);
    EXPECT_EQ(ended.Status, UpdateVivurCombatOutProto_Status::SUCCESS);
    EXPECT_EQ(ended.Combat->CombatState, VivurCombatState::VIVUR_COMBAT_STATE_END);
    EXPECT_EQ(ended.Combat->CombatResult, VivurCombatResult::VIVUR_COMBAT_RESULT_LOSE);
    ASSERT_EQ(ended.Predictions.size(), 1u);
    EXPECT_EQ(ended.Predictions[0].PredictionStatus, PredictionStatus::ERROR_INVALID_COMBAT_ACTION);
    const auto after = Update({}, 2);
    EXPECT_EQ(after.Status, UpdateVivurCombatOutProto_Status::ERROR_COMBAT_HAS_ENDED);
    EXPECT_EQ(after.Combat->CombatResult, VivurCombatResult::VIVUR_COMBAT_RESULT_LOSE);
    GetVivurCombatRewardsProto rewards{.VivurId = 7, .CombatId = "03E7", .MapObjectId = "region"};
    const auto paid = Ask<Method::GET_VIVUR_COMBAT_REWARDS>(rewards);
    EXPECT_EQ(paid.Status, GetVivurCombatRewardsOutProto_Status::SUCCESS);
    EXPECT_FALSE(paid.Rewards->Loot->LootItem.empty());
    EXPECT_EQ(Ask<Method::GET_VIVUR_COMBAT_REWARDS>(rewards).Status,
              GetVivurCombatRewardsOutProto_Status::ERROR_REWARD_ALREADY_COLLECTED);
    EXPECT_EQ(Ask<Method::LEAVE_VIVUR_COMBAT>({.VivurId = 7, .CombatId = "03E7"}).Status,
              LeaveVivurCombatOutProto_Status::SUCCESS);
}

} // namespace
} // namespace Sandbox
