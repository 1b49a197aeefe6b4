#include "engine/scene/Scene.h"
#include "missions/chat/ChatBubbleCells.h"
#include "missions/chat/ChatViewController.h"
#include "missions/screens/MissionsViewController.h"
#include "missions/streaks/StreakScreens.h"
#include "missions/streaks/StreaksMissionContainerCell.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/missions/Narrative.h"

namespace Sandbox {

namespace {

using MissionState = Protos::Mission::MissionProto::Types::MissionState;

constexpr const char* DAILY_DONE = "Sentrix: daily mission complete";
constexpr const char* DAILY_TITLE = "Visit a signal post";

MissionState DailyMissionState(Server& server)
{
    const auto account = server.GetAccount(server.AccountIds().at(0));
    return account->Get<NarrativeState>().missions.TryGet(DAILY_MISSION_ID)->State;
}

/// The streak rows of the daily tab, as many as it shows.
size_t StreakRows()
{
    const auto cells = Scenes::FindComponents<Tavro::StreakMissionsCell>();
    return cells.empty() ? 0 : cells.front()->Rows().size();
}

void WaitForTheScreen(Journey& journey)
{
    journey.WaitFor("the missions screen to have faded in", [] {
        const auto screens = Scenes::FindComponents<Tavro::MissionsViewController>();
        return !screens.empty() && !screens.front()->IsFading();
    });
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    Server& server = journey.GetServer();

    // The day's mission is done: its banner opens the daily tab, with the mission and the streaks.
    StockStories(server, *server.GetAccount(server.AccountIds().at(0)));
    SucceedStoryMission(server, *server.GetAccount(server.AccountIds().at(0)), DAILY_MISSION_ID);
    journey.WaitForText(DAILY_DONE);
    journey.Tap(DAILY_DONE);
    journey.WaitForText("Daily missions");
    journey.WaitForText(DAILY_TITLE);
    journey.WaitForText("1/1");
    journey.WaitForText("Win a fight every day");
    journey.WaitFor("one streak row under the daily missions", [] { return StreakRows() == 1; });
    WaitForTheScreen(journey);
    journey.Screenshot("dailies");

    // A tap on the done mission turns it in and shows its loot; the row then no longer lists it.
    journey.Tap(DAILY_TITLE);
    Geodes::CollectTheLoot(journey, "loot");
    journey.Expect(DailyMissionState(server) == MissionState::TURNED_IN, "the server to hold the mission turned in");
    journey.WaitForNoText(DAILY_TITLE);

    // The chats tab lists the contact who has something to say, and opens its chat where it stands.
    journey.Tap("Chats");
    journey.WaitForText("First contact");
    WaitForTheScreen(journey);
    journey.Screenshot("chats");
    journey.Tap("First contact");
    journey.WaitForText("Signal found. Is anyone out there?");
    // Aldric types on a moment: the picture waits for what he says next, and the answers it offers.
    journey.WaitForText("There you are. My name is Aldric.");
    journey.WaitForText("I'm here to help.");
    journey.Screenshot("chat");
}

const Script SCRIPT("Completes a daily mission, turns it in from the daily tab beside the streaks, and opens a chat "
                    "from the chats tab",
                    &Play);

} // namespace

} // namespace Sandbox
