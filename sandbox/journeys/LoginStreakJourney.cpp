#include "engine/scene/Scene.h"
#include "missions/streaks/StreakScreens.h"
#include "protocol/mission/Mission.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/missions/Streaks.h"

namespace Sandbox {

namespace {

using MissionState = Protos::Mission::MissionProto::Types::MissionState;

Account& ThePlayer(Server& server)
{
    return *server.GetAccount(server.AccountIds().at(0));
}

/// The login streak as the server keeps it.
const Protos::Mission::MissionProto& TheLoginStreak(Server& server)
{
    for (const auto& details : ThePlayer(server).Get<StreaksState>().missions)
        if (details.Mission.OrDefault().MissionTemplateId == "MISSION_STREAKS_DAILY_LOGIN")
            return details.Mission.OrDefault();
    throw std::runtime_error("the server keeps no login streak");
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    Server& server = journey.GetServer();

    // The player comes back on a new day: the login streak counts it, and the next login offers that day's reward.
    RecordDailyLogin(server, ThePlayer(server));
    journey.Restart();
    FirstLaunch::WaitForTheMap(journey);
    journey.WaitForText("Day 1");
    FirstLaunch::WaitForTheMapsScreen(journey); // the loading screen gone from behind it
    journey.WaitFor("the login streak's screen", [] {
        const auto screens = Scenes::FindComponents<Tavro::LoginStreaksViewController>();
        return !screens.empty() && !screens.front()->IsFading();
    });
    journey.Screenshot("streak");
    journey.Expect(Sight::Bounds("x") && !Sight::ShowsText("×"), "the days' amounts marked with the rewards' x");

    journey.Tap("Collect");
    Geodes::CollectTheLoot(journey, "day-loot");
    journey.WaitFor("the streak's screen to close",
                    [] { return Scenes::FindComponents<Tavro::LoginStreaksViewController>().empty(); });
    const auto& tier = TheLoginStreak(server).SuccessProgressions.front().RewardTiers.front();
    journey.Expect(!tier.Available && tier.CollectedMs > 0, "the server to hold the first day collected");

    // Collected, the day's reward no longer waits: the next login goes straight to the map.
    journey.Restart();
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.RunSeconds(5);
    journey.Expect(Scenes::FindComponents<Tavro::LoginStreaksViewController>().empty(),
                   "no streak screen once the day is collected");
    journey.Screenshot("map");
}

const Script SCRIPT("Comes back on a new day, and collects the login streak's reward for it", &Play);

} // namespace

} // namespace Sandbox
