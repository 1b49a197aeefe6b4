#include "account/settings/SettingsViewController.h"
#include "ar/moments/ARMomentController.h"
#include "ar/moments/ARMomentDebugViewControllers.h"
#include "ar/planes/ARPlaneRenderers.h"
#include "core/state/IGameStateManager.h"
#include "di/Context.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "ui/screens/UIWindow.h"

namespace Sandbox {

namespace {

constexpr const char* DEBUG_SETTINGS = "options/DebugSettings";

Ref<Tavro::ARMomentController> TheMoment()
{
    return Scenes::FindComponent<Tavro::ARMomentController>();
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMap(journey);
    // The developers' settings offer the moments; the sandbox's phone grants the camera.
    Contexts::Root()->Resolve<Tavro::UIWindow>()->Present(Content::Load<Tavro::SettingsViewController>(DEBUG_SETTINGS));
    journey.Tap("AR moments");
    journey.Tap("Confirm");
    journey.WaitForText("TEST");
    journey.Screenshot("moments");
    journey.Tap("TEST");
    journey.WaitForText("Aim at the floor");
    journey.Tap("ARMomentDebugSettingsViewController (Clone)/View/SafeArea/Close");
    journey.Tap("SettingsViewController (Clone)/View/SafeArea/Close");
    journey.WaitFor("the moment's content made from its bundle", [] { return TheMoment() != nullptr; });
    journey.WaitFor("a surface found in the room", [] {
        const auto planes = Scenes::FindComponent<Tavro::GenericARPlaneRenderer>();
        return planes && planes->PlaneCount() > 0;
    });
    journey.RunSeconds(1); // Tracking sees more of the floor.
    journey.TapAt({static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.6f});
    journey.WaitForText("Play");
    journey.Expect(std::abs(TheMoment()->GetTransform().Position().y) < 1e-3f, "the moment on the floor");
    journey.RunSeconds(0.5);
    journey.Screenshot("placed");

    journey.Tap("Play");
    journey.WaitFor("the moment to play", [] { return TheMoment() && TheMoment()->IsPlaying(); });
    journey.WaitFor("the robot to wave", [] {
        const auto robot =
            TheMoment() ? TheMoment()->GetComponentsInChildren<Animator>() : std::vector<Ref<Animator>>{};
        return !robot.empty() && robot.front()->CurrentState().name == "Wave";
    });
    journey.RunSeconds(0.6);
    journey.Screenshot("playing");
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.Screenshot("back-on-the-map");
}

const Script SCRIPT("Plays an AR moment from its template and bundle: placed on the floor, played, and left", &Play);

} // namespace

} // namespace Sandbox
