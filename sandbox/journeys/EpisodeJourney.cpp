#include "core/api/rpc/ServerTime.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "missions/episodes/EpisodesViewController.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/missions/Episodes.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <string>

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

/// The screen's line of the time left, once it has its episode.
std::string TimeLeftShown()
{
    const auto screen = Scenes::FindComponent<Tavro::EpisodesViewController>();
    const Ref<Transform> line = screen ? screen->GetTransform().Find("View/SafeArea/Body/TimeLeft") : nullptr;
    const Ref<Label> label = line ? line->GetComponent<Label>() : nullptr;
    return label ? label->GetText() : "";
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

    // The map's episode button opens the screen on the first episode the server lists. The screen reckons the time left
    // once, by the client's clock, in the frame that it takes the episode.
    journey.Tap("Episode");
    std::optional<DateTime> takenAt;
    journey.WaitFor("the screen to take its episode", [&takenAt] {
        if (!TimeLeftShown().empty())
            takenAt = Tavro::ServerTime::UTCNow();
        return takenAt.has_value();
    });
    journey.WaitForText("Episode one: Signals");
    journey.WaitForText("Continue");
    journey.WaitFor("the screen to have faded in", [] {
        const auto screens = Scenes::FindComponents<Tavro::EpisodesViewController>();
        return !screens.empty() && !screens.front()->IsFading();
    });
    journey.Screenshot("comic");
    journey.Tap("Continue");
    journey.WaitForText("Find the signal post");
    // The server set the episode to end two weeks after the map first asked for it, a few minutes of play before the
    // screen took it: the screen shows 13 days, 23 hours and what is left of the last hour.
    constexpr int64_t TWO_WEEKS_MINUTES = 14 * 24 * 60;
    constexpr int64_t MS_PER_MINUTE = 60'000;
    const int64_t minutesLeft =
        (ThePlayer(server).Get<EpisodeState>().episode.EndTimeMs - takenAt->ToUnixMilliseconds()) / MS_PER_MINUTE;
    journey.Expect(minutesLeft < TWO_WEEKS_MINUTES && minutesLeft >= TWO_WEEKS_MINUTES - 60,
                   fmt::format("the episode to end two weeks after the server set it, not {} minutes on", minutesLeft));
    journey.WaitForText(fmt::format("Ends in 13D 23H {}M", minutesLeft - (TWO_WEEKS_MINUTES - 60)));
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
