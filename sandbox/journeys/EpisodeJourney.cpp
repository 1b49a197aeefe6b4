#include "engine/scene/Scene.h"
#include "missions/episodes/EpisodesViewController.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Episodes.h"

namespace Sandbox {

namespace {

using MissionState = Protos::Mission::MissionProto::Types::MissionState;

MissionState FirstTierState(Server& server)
{
    const auto account = server.GetAccount(server.AccountIds().at(0));
    return account->Get<BountyBoardState>().board.Tiers.at(0).Mission->Mission->State;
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
    CompleteBountyBoardTier(server, *server.GetAccount(server.AccountIds().at(0)), 0);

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
    journey.WaitForText("First bounty");
    journey.WaitForText("Ends in 14D 0H 0M");
    journey.Expect(MissionCells() == 3, "a cell for each live mission of the episode");
    journey.Screenshot("episode");

    // The done mission is turned in first, and the server's loot is what the box shows; then its cell goes.
    journey.Tap("Collect");
    Geodes::CollectTheLoot(journey, "loot");
    journey.Expect(FirstTierState(server) == MissionState::TURNED_IN, "the server to hold the mission turned in");
    journey.WaitFor("the collected mission's cell to go", [] { return MissionCells() == 2; });
    journey.WaitForNoText("First bounty");
    journey.Screenshot("collected");
}

const Script SCRIPT("Opens the episode with its comic and collects a done mission from its cell", &Play);

} // namespace

} // namespace Sandbox
