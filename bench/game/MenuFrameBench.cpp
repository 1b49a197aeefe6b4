#include "bench/game/JourneyFrames.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "tests/support/TempFolder.h"
#include "ui/menu/MenuViewController.h"

// The whole client with the main menu open over the map, measured between two rounds of polls.

namespace Sandbox {
namespace {

using JourneyFrames::QUIET_FRAMES;

benchmark::State* measured = nullptr;

void OpenTheMenuAndMeasure(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    journey.Tap("Menu");
    journey.WaitFor("the main menu", [] { return bool(Scenes::FindComponent<Tavro::MenuViewController>()); });
    journey.RunSeconds(2); // Past the menu's fade.
    // A still menu redraws nothing new and asks nothing of the server.
    JourneyFrames::MeasureBetweenPolls(journey, *measured);
}

const Script MENU_OPEN(Script::Stage{"measured"}, &OpenTheMenuAndMeasure);

/// Frames with the main menu open, between two of the plugin's polls.
void MenuFrameBetweenPolls(benchmark::State& state)
{
    const TempFolder folder;
    measured = &state;
    const auto failure = Journey::Play(MENU_OPEN, {.dataFolder = folder / "data", .screenshotFolder = folder.Path()});
    if (failure)
        state.SkipWithError(failure->c_str());
}
BENCHMARK(MenuFrameBetweenPolls)->Iterations(QUIET_FRAMES)->Unit(benchmark::kMicrosecond);

const Bench::Bounds BOUNDS{Bench::AllocatesNothing("MenuFrameBetweenPolls")};

} // namespace
} // namespace Sandbox
