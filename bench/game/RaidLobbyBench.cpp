#include "bench/game/JourneyFrames.h"
#include "bench/support/Bounds.h"
#include "engine/scene/Scene.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "sandbox/journeys/RaidSteps.h"

// The whole client waiting in the home region's raid lobby, with nothing happening in it, frame by frame.

namespace Sandbox {
namespace {

benchmark::State* measured = nullptr;

/// A private lobby that nobody else joins and in which the player does not get ready, so it never starts.
void WaitInAStillLobbyAndMeasure(Journey& journey)
{
    RaidSteps::PlayToTheRaid(journey);
    RaidSteps::OpenPreRaid(journey);
    RaidSteps::MakePrivateLobby(journey);
    journey.WaitForText("Ready 0/1");
    journey.RunSeconds(5); // Past the screen's intro and the lobby's first polls.
    JourneyFrames::MeasureBetweenPolls(journey, *measured);
    if (!Scenes::FindComponent<Tavro::RaidLobbyViewController>())
        throw Error("The lobby closed while it was measured");
}

const Script STILL_LOBBY(Script::Stage{"measured"}, &WaitInAStillLobbyAndMeasure);

/// The frames between two rounds of the plugin's polls, in a lobby that nothing changes.
void RaidLobbyFrameBetweenPolls(benchmark::State& state)
{
    measured = &state;
    JourneyFrames::Play(STILL_LOBBY, state);
}
BENCHMARK(RaidLobbyFrameBetweenPolls)->Iterations(JourneyFrames::QUIET_FRAMES)->Unit(benchmark::kMicrosecond);

const Bench::Bounds BOUNDS{Bench::AllocatesNothing("RaidLobbyFrameBetweenPolls")};

} // namespace
} // namespace Sandbox
