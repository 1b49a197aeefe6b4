#include "ar/intro/IntroSequenceController.h"
#include "ar/planes/ARPlaneRenderers.h"
#include "core/state/IGameStateManager.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "protocol/core/Rpc.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"

namespace Sandbox {

namespace {

constexpr const char* INSTRUCTION = "Point your phone at the floor";

Ref<Tavro::IntroSequenceController> TheSequence()
{
    return Scenes::FindComponent<Tavro::IntroSequenceController>();
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMap(journey);
    const int completions = journey.GetServer().Count(Protos::Method::COMPLETE_TUTORIAL);
    // As the story's chat does with its change of scene to the leader's intro.
    Contexts::Root()->Resolve<Tavro::IGameStateManager>()->SetState(Tavro::GameState::AldricAR);
    journey.WaitForText(INSTRUCTION);
    journey.WaitFor("a surface found in the room", [] {
        const auto planes = Scenes::FindComponent<Tavro::InitializationARPlaneRenderer>();
        return planes && planes->PlaneCount() > 0;
    });
    journey.RunSeconds(1);
    journey.Screenshot("plane-found");

    // The floor, a step ahead of the phone.
    journey.TapAt({static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.62f});
    journey.WaitFor("the transmission placed on the floor",
                    [] { return TheSequence() && TheSequence()->SelectedPlacement().has_value(); });
    journey.Expect(std::abs(TheSequence()->SelectedPlacement()->y) < 1e-3f, "the placement on the floor");
    journey.WaitForText("Enter");
    journey.RunSeconds(0.5);
    journey.Screenshot("placed");

    journey.Tap("Enter");
    journey.WaitForText("Recruit, this is Aldric Vane");
    journey.RunSeconds(0.5);
    journey.Screenshot("subtitles");
    journey.WaitForText("Wear this badge");

    Geodes::CollectTheLoot(journey, "guardian-badge");
    FirstLaunch::WaitForTheMap(journey);
    journey.Expect(journey.GetServer().Count(Protos::Method::COMPLETE_TUTORIAL) == completions + 2,
                   "the badge's and the welcome's tutorials completed");
    journey.Screenshot("back-on-the-map");
}

const Script SCRIPT("Finds the floor in AR, places the leader's transmission, watches it and takes the badge", &Play);

} // namespace

} // namespace Sandbox
