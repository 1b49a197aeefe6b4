#include "engine/scene/Scene.h"
#include "missions/episodes/EpisodesViewController.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Episodes.h"

#include <algorithm>

namespace Sandbox {

namespace {

using MissionState = Protos::Mission::MissionProto::Types::MissionState;

Account& ThePlayer(Server& server)
{
    return *server.GetAccount(server.AccountIds().at(0));
}

MissionState FirstMissionState(Server& server)
{
    return ThePlayer(server).Get<EpisodeState>().episode.Missions.at(0).Mission->State;
}

bool BoardUntouched(Server& server)
{
    const auto& state = ThePlayer(server).Get<BountyBoardState>();
    return !state.isStocked || std::ranges::all_of(state.board.Tiers, [](const auto& tier) {
        return tier.Mission->Mission->State == MissionState::ACTIVE;
    });
}

size_t MissionCells()
{
    const auto screens = Scenes::FindComponents<Tavro::EpisodesViewController>();
    if (screens.empty())
        return 0;
    size_t count = 0;
    for (const auto& cell : screens.front()->Cells())
        count += cell ? 1 : 0;
    return count;
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    Server& server = journey.GetServer();
    CompleteEpisodeMission(server, ThePlayer(server), 0);

    // The map's episode button opens the screen on the first episode the server lists.
    journey.Tap("Episode");
    journey.WaitForText("Episode one: Signals");
    journey.WaitForText("Continue");
    journey.WaitFor("the screen to have faded in", [] {
        const auto screens = Scenes::FindComponents<Tavro::EpisodesViewController>();
        return !screens.empty() && !screens.front()->IsFading();
    });
    journey.Screenshot("comic");
    journey.Tap("Continue");
    journey.WaitForText("Find the signal post");
    // The episode began its two weeks when the map first asked for it, moments ago.
    journey.WaitForText("Ends in 13D 23H 59M");
    journey.Expect(MissionCells() == 3, "a cell for each live mission of the episode");
    journey.Screenshot("episode");

    // The done mission is turned in first, and the server's loot is what the box shows; then its cell goes.
    journey.Tap("Collect");
    Geodes::CollectTheLoot(journey, "loot");
    journey.Expect(FirstMissionState(server) == MissionState::TURNED_IN, "the server to hold the mission turned in");
    journey.Expect(BoardUntouched(server), "the bounty board's tiers to be as they were");
    journey.WaitFor("the collected mission's cell to go", [] { return MissionCells() == 2; });
    journey.WaitForNoText("Find the signal post");
    journey.Screenshot("collected");
}

const Script SCRIPT("Opens the episode with its comic and collects a done mission from its cell", &Play);

} // namespace

} // namespace Sandbox
