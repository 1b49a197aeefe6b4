/*
 * Keeps an account's combat-win and login streaks as missions in its StreaksState and answers the
 * requests that list them and turn them in. RecordCombatWin and RecordDailyLogin feed CountTheDay,
 * which advances a streak and marks a reward tier as available; TurnIn later hands that reward
 * out. Stocked is the common way to the state and adds the combat streak on first use, while the
 * login streak is added by the first recorded login. Turn-in requests for stories, the bounty
 * board and episodes pass through here too, ahead of the streaks.
 */
#include "sandbox/server/features/missions/Streaks.h"

#include "engine/reflect/TypeBuilder.h"
#include "protocol/core/Rpc.h"
#include "protocol/mission/MissionRpc.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/missions/Episodes.h"
#include "sandbox/server/features/missions/Narrative.h"

namespace Sandbox {

namespace {

using namespace Protos::Mission;
using Protos::Method;
using MissionState = MissionProto::Types::MissionState;
using TurnInStatus = TurnInMissionOutProto::Types::Status;

// These ids are also the keys by which the Record functions find a streak among the stored
// missions. A stored login streak under another id would not be found, and a second one would be
// added beside it.
constexpr const char* WIN_COMBAT_STREAK = "MISSION_STREAKS_DAILY_WIN_COMBAT";
constexpr const char* LOGIN_STREAK = "MISSION_STREAKS_DAILY_LOGIN";
constexpr int32_t STREAK_DAYS = 5;
/// A week of logins: a reward for each of the first six days, and the streak's own reward on the seventh.
constexpr int32_t LOGIN_STREAK_DAYS = 7;
// The product is computed as int before it widens; 86,400,000 fits.
constexpr int64_t DAY_MS = 24 * 60 * 60 * 1000;
/// Each day's reward: repair kits, one more each day.
constexpr auto DAILY_REWARD_ITEM = Protos::Item::ItemType::ITEM_HEALTH_SMALL;

MissionDetailsProto WinCombatStreak(int64_t missionId)
{
    MissionProgressionProto progression{.EndValue = STREAK_DAYS};
    // The tier for day N sits at index N - 1, which CountTheDay relies on when it indexes by the
    // progress before the step. Day 3 is index 2, with RequiredProgress 3 and three items.
    for (int32_t day = 1; day <= STREAK_DAYS; ++day) {
        Protos::Common::LootItemProto item{.Count = day};
        item.SetItem(DAILY_REWARD_ITEM);
        progression.RewardTiers.push_back(
            {.RequiredProgress = day, .Reward = Protos::Common::LootProto{.LootItem = {item}}});
    }
    MissionDetailsProto details;
    details.Mission = MissionProto{.MissionTemplateId = WIN_COMBAT_STREAK,
                                   .MissionId = missionId,
                                   .State = MissionState::ACTIVE,
                                   .SuccessProgressions = {progression},
                                   .Category = MissionCategory::MISSION_CATEGORY_STREAK};
    details.MissionDisplay = MissionDisplayProto{.MissionId = missionId, .Title = "ID_STREAK_WIN_COMBAT_TITLE"};
    return details;
}

MissionDetailsProto LoginStreak(int64_t missionId)
{
    MissionProgressionProto progression{.EndValue = LOGIN_STREAK_DAYS};
    // Stops before the last day, so there are six tiers for seven steps. The seventh day's reward
    // is the mission's own: 2 * 7 = 14 items.
    for (int32_t day = 1; day < LOGIN_STREAK_DAYS; ++day) {
        Protos::Common::LootItemProto item{.Count = day};
        item.SetItem(DAILY_REWARD_ITEM);
        progression.RewardTiers.push_back(
            {.RequiredProgress = day, .Reward = Protos::Common::LootProto{.LootItem = {item}}});
    }
    Protos::Common::LootItemProto grand{.Count = 2 * LOGIN_STREAK_DAYS};
    grand.SetItem(DAILY_REWARD_ITEM);
    MissionDetailsProto details;
    details.Mission = MissionProto{.MissionTemplateId = LOGIN_STREAK,
                                   .MissionId = missionId,
                                   .State = MissionState::ACTIVE,
                                   .SuccessProgressions = {progression},
                                   .Reward = Protos::Common::LootProto{.LootItem = {grand}},
                                   .Category = MissionCategory::MISSION_CATEGORY_STREAK};
    details.MissionDisplay = MissionDisplayProto{.MissionId = missionId, .Title = "ID_STREAK_LOGIN_TITLE"};
    return details;
}

/// Counts today's step of a streak, once a day; the step's reward then waits to be turned in.
void CountTheDay(Server& server, MissionProto& mission)
{
    if (mission.SuccessProgressions.empty())
        return;
    MissionProgressionProto& progression = mission.SuccessProgressions.front();
    const int64_t now = server.Now().ToUnixMilliseconds();
    // The wait runs 24 hours from the last counted step, not to the next midnight: a step at 20:00
    // allows the next from 20:00 the day after. A finished streak counts no further.
    if (now < progression.NextUpdateMs || progression.CurrentValue >= progression.EndValue)
        return;
    // Must come before the increment, as the old value is the index of the tier being earned. The
    // bound matters on the login streak's seventh day, when the value is 6 and there are only six
    // tiers.
    if (size_t(progression.CurrentValue) < progression.RewardTiers.size())
        progression.RewardTiers[size_t(progression.CurrentValue)].Available = true;
    ++progression.CurrentValue;
    progression.NextUpdateMs = now + DAY_MS;
    if (progression.CurrentValue == progression.EndValue)
        mission.State = MissionState::SUCCESS;
}

StreaksState& Stocked(Account& account)
{
    StreaksState& state = account.Get<StreaksState>();
    // The exchange sets the flag and yields its old value, so the streak is added on the first
    // call only, however often the state is fetched.
    if (!std::exchange(state.isStocked, true))
        state.missions.push_back(WinCombatStreak(state.nextMissionId++));
    return state;
}

// The pointer refers into the missions vector, so adding a mission can invalidate it. Null means
// that no streak has this id.
MissionDetailsProto* FindMission(StreaksState& state, int64_t missionId)
{
    const auto found = std::ranges::find_if(state.missions, [&](const MissionDetailsProto& details) {
        return details.Mission.OrDefault().MissionId == missionId;
    });
    return found == state.missions.end() ? nullptr : &*found;
}

/// The display shows the mission's progress as it stands.
MissionDetailsProto Displayed(MissionDetailsProto details)
{
    // The details were passed by value, so rebuilding the display here leaves the stored mission
    // as it was.
    MissionDisplayProto& display = details.MissionDisplay.Mutable();
    display.SuccessProgressions.clear();
    for (const MissionProgressionProto& progression : details.Mission.OrDefault().SuccessProgressions)
        display.SuccessProgressions.push_back({.CurrentValue = progression.CurrentValue,
                                               .EndValue = progression.EndValue,
                                               .RewardTiers = progression.RewardTiers});
    display.Completed = details.Mission.OrDefault().State == MissionState::SUCCESS;
    return details;
}

GetStreakMissionsOutProto GetStreaks(Call& call, const GetStreakMissionsProto&)
{
    GetStreakMissionsOutProto reply{.Status = GetStreakMissionsOutProto::Types::Status::SUCCESS};
    for (const MissionDetailsProto& details : Stocked(call.account).missions)
        reply.Missions.push_back(Displayed(details));
    return reply;
}

TurnInMissionOutProto TurnIn(Call& call, const TurnInMissionProto& request)
{
    // Each of these gives an empty result when the id is not one of its own, and the first that
    // answers ends the request. Only an id that none of them claims is looked up among the
    // streaks.
    if (auto story = TurnInStoryMission(call, request.MissionId))
        return *story;
    if (auto board = TurnInBountyBoardMission(call, request.MissionId))
        return *board;
    if (auto episode = TurnInEpisodeMission(call, request.MissionId))
        return *episode;
    MissionDetailsProto* details = FindMission(Stocked(call.account), request.MissionId);
    if (!details)
        return {.Status = TurnInStatus::ERROR_MISSION_NOT_IN_INVENTORY};
    MissionProto& mission = details->Mission.Mutable();
    MissionProgressionProto& progression = mission.SuccessProgressions.front();
    // Finds the earliest available tier, so one request collects one day's reward. With days 1 and
    // 2 waiting, the first request gives one kit and the second gives two.
    const auto tier = std::ranges::find_if(progression.RewardTiers, &MissionRewardTierProto::Available);
    PlayerInventory inventory(call);
    if (tier == progression.RewardTiers.end()) {
        // A streak won past its last tier hands out its own reward.
        if (mission.State != MissionState::SUCCESS || !mission.Reward)
            return {.Status = TurnInStatus::ERROR_MISSION_INSUFFICIENT_PROGRESS};
        mission.State = MissionState::TURNED_IN;
        return {.Status = TurnInStatus::SUCCESS, .Loot = inventory.Grant(*mission.Reward), .Mission = mission};
    }
    // Clearing the flag keeps a repeated request from collecting the same tier again. The changes
    // are made before the reply is built, so the mission it carries already shows the tier as
    // collected.
    tier->Available = false;
    tier->CollectedMs = call.server.Now().ToUnixMilliseconds();
    if (mission.State == MissionState::SUCCESS)
        mission.State = MissionState::TURNED_IN;
    return {.Status = TurnInStatus::SUCCESS, .Loot = inventory.Grant(tier->Reward.OrDefault()), .Mission = mission};
}

// Constructed during static initialization; the callback binds both handlers to the server it is
// given.
const Server::Feature STREAKS([](Server& server) {
    server.On<Method::GET_STREAK_MISSIONS>(&GetStreaks);
    server.On<Method::TURN_IN_MISSION>(&TurnIn);
});

} // namespace

void StreaksState::Describe(TypeBuilder<StreaksState>& type)
{
    type.Field<&StreaksState::isStocked>().Field<&StreaksState::missions>().Field<&StreaksState::nextMissionId>();
}

void RecordCombatWin(Server& server, Account& account)
{
    for (MissionDetailsProto& details : Stocked(account).missions)
        if (details.Mission.OrDefault().MissionTemplateId == WIN_COMBAT_STREAK)
            CountTheDay(server, details.Mission.Mutable());
}

void RecordDailyLogin(Server& server, Account& account)
{
    StreaksState& state = Stocked(account);
    const auto found = std::ranges::find_if(state.missions, [](const MissionDetailsProto& details) {
        return details.Mission.OrDefault().MissionTemplateId == LOGIN_STREAK;
    });
    // Only the chosen branch runs, so an id is used up only when a streak is created. The
    // reference is taken after the vector has grown and stays valid for the count below.
    MissionDetailsProto& streak =
        found != state.missions.end() ? *found : state.missions.emplace_back(LoginStreak(state.nextMissionId++));
    CountTheDay(server, streak.Mission.Mutable());
}

} // namespace Sandbox
