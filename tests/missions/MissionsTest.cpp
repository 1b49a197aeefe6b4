/*
 * Checks how mission messages become Mission objects and results, and how MissionManager gathers
 * them into one table. The first tests build protos by hand and read the converted fields. The
 * MissionTable fixture binds the inventory service, the inventory and the manager, then connects
 * before a test body runs. Deliver raises the service's update event directly, the manager merges
 * the missions and announces its table with MissionsDidUpdateSignal, and TableSizes records the
 * size each time.
 */
#include "inventory/Inventory.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/api/items/IItemGameMasterTemplates.h"
#include "inventory/api/rewards/Reward.h"
#include "inventory/service/VXInventoryService.h"
#include "missions/MissionResults.h"
#include "missions/missions/MissionManager.h"
#include "missions/missions/MissionRedDotConditionProvider.h"
#include "protocol/mission/MissionRpc.h"
#include "signals/GameStateSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/TemplateSignals.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

using namespace Protos::Mission;
using WireState = MissionProto::Types::MissionState;
using State = Mission::MissionState;

MissionProgressionProto Progression(int32_t current, int32_t end)
{
    return {.CurrentValue = current, .EndValue = end};
}

TEST(Missions, AMissionKeepsEachProgressionListItsCooldownsTiersRewardAndCost)
{
    MissionProgressionProto everyHour = Progression(1, 3);
    everyHour.SetCooldownResetMs(3600000);
    MissionProgressionProto atHalfPastSix = Progression(2, 5);
    atHalfPastSix.SetTimeOfDayCooldown({.Hour = 6, .Minute = 30});
    atHalfPastSix.RewardTiers = {{.Available = true, .RequiredProgress = 2}};
    MissionProto proto{.MissionTemplateId = "DAILY",
                       .MissionId = 9,
                       .State = WireState::SUCCESS,
                       .SuccessProgressions = {everyHour, atHalfPastSix},
                       .FailureProgressions = {Progression(0, 1)},
                       .Category = MissionCategory::MISSION_CATEGORY_DAILY};
    // An empty cost message is enough: the mission has a cost because the field is set, whatever
    // it contains.
    proto.TurnInCost = Protos::Common::CostProto{};

    const Mission mission(proto);
    EXPECT_EQ(mission.MissionId, 9);
    EXPECT_EQ(mission.State, State::Success);
    EXPECT_EQ(mission.Category, MissionCategory::MISSION_CATEGORY_DAILY);
    ASSERT_EQ(mission.SuccessProgressions.size(), 2u);
    ASSERT_EQ(mission.FailureProgressions.size(), 1u);
    EXPECT_EQ(mission.FailureProgressions[0].EndValue, 1);

    // The type follows from which cooldown the proto sets: a reset in milliseconds gives 7 and a
    // time of day gives 8, while the field for the other kind stays 0 or empty.
    const auto& hourly = mission.SuccessProgressions[0];
    EXPECT_EQ(hourly.ProgressionCooldownType, 7);
    EXPECT_EQ(hourly.CooldownResetMs, 3600000);
    EXPECT_FALSE(hourly.TimeOfDay);
    EXPECT_FALSE(hourly.HasTieredRewards);

    const auto& daily = mission.SuccessProgressions[1];
    EXPECT_EQ(daily.ProgressionCooldownType, 8);
    EXPECT_EQ(daily.CooldownResetMs, 0);
    ASSERT_TRUE(daily.TimeOfDay);
    EXPECT_EQ(*daily.TimeOfDay, (TimeOfDay({.Hour = 6, .Minute = 30})));
    EXPECT_TRUE(daily.HasTieredRewards);
    EXPECT_TRUE(daily.MissionRewardTiers[0].Available);
    // A tier without loot gives an empty list, unlike the mission's own Reward below, which must
    // be tested for null before use.
    EXPECT_TRUE(daily.MissionRewardTiers[0].Rewards().empty());

    EXPECT_EQ(mission.Reward, nullptr) << "no reward is null, not empty";
    EXPECT_TRUE(mission.TurnInCost);
    // One reward comes from each loot item, not from each unit: counts of 4 and 1 give 2 rewards,
    // not 5.
    proto.Reward = Protos::Common::LootProto{.LootItem = {{.Count = 4}, {.Count = 1}}};
    proto.TurnInCost.Reset();
    const Mission rewarded(proto);
    ASSERT_NE(rewarded.Reward, nullptr);
    EXPECT_EQ(rewarded.Reward->size(), 2u);
    EXPECT_FALSE(rewarded.TurnInCost);
}

TEST(Missions, ATurnInIsDoneWhenTurnedInNowOrAlreadyGone)
{
    using Status = TurnInMissionOutProto::Types::Status;
    // A mission no longer in the inventory counts as done, so repeating a turn-in that already
    // went through is no failure. UNSET counts as not done: success has to be stated by the reply.
    const std::pair<Status, bool> cases[] = {
        {Status::SUCCESS, true},
        {Status::ERROR_MISSION_NOT_IN_INVENTORY, true},
        {Status::ERROR_MISSION_INSUFFICIENT_PROGRESS, false},
        {Status::ERROR_INVENTORY_FULL, false},
        {Status::ERROR_CANNOT_AFFORD_COST, false},
        {Status::UNSET, false},
    };
    for (const auto& [status, done] : cases)
        EXPECT_EQ(TurnInMissionResult(TurnInMissionOutProto{.Status = status}).DidSucceed(), done) << int(status);

    // Success and the block are independent: a reply can succeed and still say that the feature is
    // blocked, so a caller has to look at both.
    GetDailyMissionsOutProto daily{.Status = GetDailyMissionsOutProto::Types::Status::SUCCESS,
                                   .FeatureBlockedForPlayer = true};
    daily.Missions.push_back({});
    daily.Missions.back().Mission = MissionProto{.MissionId = 5};
    const GetDailyMissionsDetailsResult dailies(daily);
    EXPECT_TRUE(dailies.DidSucceed());
    EXPECT_TRUE(dailies.IsFeatureBlockedForPlayer);
    ASSERT_EQ(dailies.MissionDetails.size(), 1u);
    EXPECT_EQ(dailies.MissionDetails[0].MissionId, 5);
    EXPECT_FALSE(
        GetMissionsDetailsResult(
            GetMissionDetailsOutProto{.Status = GetMissionDetailsOutProto::Types::Status::ERROR_INVALID_MISSION})
            .DidSucceed());
}

/// The sizes of the table each time it is announced.
struct TableSizes final : ISignalListener<MissionsDidUpdateSignal> {
    // Keeps the number and not the pointer, so that later changes to the table cannot alter what
    // was recorded.
    void OnSignalFired(const MissionsDidUpdateSignal& signal) override { sizes.push_back(signal.Missions->size()); }

    std::vector<size_t> sizes;
};

class MissionTable : public RPCTest {
protected:
    MissionTable()
    {
        InstallRPC();
        Declare<MissionsDidUpdateSignal, LoginDidSucceedSignal, GameStateDidHardResetSignal,
                MapRegionStateDidChangeSignal, GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>>();
        GetContainer().Bind<VXInventoryService>().WithInterfaces();
        GetContainer().Bind<Inventory>().WithInterfaces();
        GetContainer().Bind<MissionManager>().WithInterfaces();
        // Created before Connect, so an announcement made while connecting would be recorded as
        // well; the exact list {1, 2} expected below leaves no room for one.
        m_sizes = GetContainer().Create<TableSizes>();
        Connect();
    }

    // Stands in for an update from the server by calling the service's event with a map keyed by
    // mission id. If one call gives the same id twice, the later proto wins.
    static void Deliver(std::initializer_list<MissionProto> protos)
    {
        auto missions = std::make_shared<IInventoryService::Missions>();
        for (const MissionProto& proto : protos)
            missions->insert_or_assign(proto.MissionId, Mission(proto));
        Resolve<IInventoryService>()->OnMissionsUpdated()(missions);
    }

    static MissionManager& Manager() { return *Resolve<MissionManager>(); }

    Ref<TableSizes> m_sizes;
};

TEST_F(MissionTable, KeepsEveryMissionItHasHeardOfAndAnnouncesTheWholeTable)
{
    Deliver({{.MissionId = 1, .State = WireState::ACTIVE}});
    Deliver({{.MissionId = 2, .State = WireState::SUCCESS}});
    // The second delivery holds one mission, yet 2 is announced: a mission that an update leaves
    // out stays in the table.
    EXPECT_EQ(m_sizes->sizes, (std::vector<size_t>{1, 2}));

    State state{};
    EXPECT_TRUE(Manager().TryGetMissionState(1, state));
    EXPECT_EQ(state, State::Active);
    // A known id is overwritten in place, so the size stays 2, and being turned in does not remove
    // a mission.
    Deliver({{.MissionId = 1, .State = WireState::TURNED_IN}});
    EXPECT_TRUE(Manager().TryGetMissionState(1, state));
    EXPECT_EQ(state, State::Turned_In);
    EXPECT_EQ(Manager().Missions().size(), 2u);

    // Starts from a value other than Unset, so the check shows that a failed lookup overwrites the
    // out parameter instead of leaving the old state in it.
    state = State::Failed;
    EXPECT_FALSE(Manager().TryGetMissionState(3, state));
    EXPECT_EQ(state, State::Unset);
    const Mission* mission = nullptr;
    EXPECT_TRUE(Manager().TryGetMission(2, mission));
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->State, State::Success);
}

TEST_F(MissionTable, TheRedDotShowsWhileAnInventoryMissionWaitsToBeTurnedIn)
{
    const auto dot = CreateComponent<MissionRedDotConditionProvider>();
    EXPECT_FALSE(dot->ShouldShow());
    // One mission in SUCCESS is enough, even beside one that is still active; an active mission
    // alone does not light the dot.
    Deliver({{.MissionId = 1, .State = WireState::ACTIVE}, {.MissionId = 2, .State = WireState::SUCCESS}});
    EXPECT_TRUE(dot->ShouldShow());
    // Mission 2 is sent again with its new state, because leaving it out would keep it in the
    // manager's table as SUCCESS.
    Deliver({{.MissionId = 1, .State = WireState::ACTIVE}, {.MissionId = 2, .State = WireState::TURNED_IN}});
    EXPECT_FALSE(dot->ShouldShow());
}

} // namespace
} // namespace Tavro
