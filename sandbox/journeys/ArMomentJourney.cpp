#include "account/settings/SettingsViewController.h"
#include "ar/moments/ARMomentController.h"
#include "ar/moments/ARMomentDebugViewControllers.h"
#include "ar/planes/ARPlaneRenderers.h"
#include "core/api/state/IGameStateManager.h"
#include "di/Context.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/HoldingThePhone.h"
#include "ui/screens/UIWindow.h"

namespace Sandbox {

namespace {

constexpr const char* DEBUG_SETTINGS = "account/settings/DebugSettings";

Ref<Tavro::ARMomentController> TheMoment()
{
    return Scenes::FindComponent<Tavro::ARMomentController>();
}

/// From the developers' settings, which offer the moments, into one of them; the phone grants the camera once.
void ChooseMoment(Journey& journey, const char* moment, bool asksForTheCamera)
{
    Contexts::Root()->Resolve<Tavro::UIWindow>()->Present(Content::Load<Tavro::SettingsViewController>(DEBUG_SETTINGS));
    journey.Tap("AR moments");
    if (asksForTheCamera)
        journey.Tap("Confirm");
    journey.WaitForText(moment);
    if (asksForTheCamera)
        journey.Screenshot("moments");
    journey.Tap(moment);
    // The moment's controls stand in its scene's own window, under the developers' screens until those close.
    journey.Tap("ARMomentDebugSettingsViewController (Clone)/View/SafeArea/Close");
    journey.Tap("SettingsViewController (Clone)/View/SafeArea/Close");
    journey.WaitForText("Aim at the floor");
    journey.WaitFor("the moment's content", [] { return TheMoment() != nullptr; });
    journey.WaitFor("a surface found in the room", [] {
        const auto planes = Scenes::FindComponent<Tavro::GenericARPlaneRenderer>();
        return planes && planes->PlaneCount() > 0;
    });
}

void TapTheFloor(Journey& journey)
{
    journey.TapAt({static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.6f});
}

/// A moment's figure: the state of its animation to wait for, and the paths of its head and of the face set in it.
struct Figure {
    const char* state;
    const char* head;
    const char* face;
};

/// Places the moment on the floor and plays it until its figure's animation reaches the state; a reset while it
/// plays asks for the floor again first.
void PlaceAndPlay(Journey& journey, const std::string& name, const Figure& figure, bool resetsOnce)
{
    journey.RunSeconds(1); // Tracking sees more of the floor.
    TapTheFloor(journey);
    journey.WaitForText("Play");
    if (resetsOnce) {
        journey.Tap("Play");
        journey.WaitFor("the moment to play", [] { return TheMoment() && TheMoment()->IsPlaying(); });
        journey.Tap("Reset");
        journey.WaitForNoText("Play");
        TapTheFloor(journey);
        journey.WaitForText("Play");
    }
    journey.Expect(std::abs(TheMoment()->GetTransform().Position().y) < 1e-3f, "the moment on the floor");
    journey.RunSeconds(0.5);
    journey.Screenshot(name + "-placed");

    journey.Tap("Play");
    journey.WaitFor("the moment to play", [] { return TheMoment() && TheMoment()->IsPlaying(); });
    journey.WaitFor(fmt::format("the figure to reach '{}'", figure.state), [state = figure.state] {
        const auto animators =
            TheMoment() ? TheMoment()->GetComponentsInChildren<Animator>() : std::vector<Ref<Animator>>{};
        return !animators.empty() && animators.front()->CurrentState().name == state;
    });
    // The player raises the phone from the floor to the figure, and lowers it again for the next moment's floor.
    SimulatedRoom& room = journey.GetDevice().Get<SimulatedARPlatform>().Room();
    const Matrix4 lookingAtTheFloor = room.PhonePose();
    HoldingThePhone::TiltTowards(journey, *Camera::Main(), TheMoment()->GetTransform().Position() + Vector3{0, 0.9f, 0},
                                 0);
    journey.RunSeconds(0.6);
    const Transform& moment = TheMoment()->GetTransform();
    journey.Expect(HoldingThePhone::SeesTheFace(*Camera::Main(), *moment.Find(figure.head), *moment.Find(figure.face)),
                   "the figure's face turned to the player");
    journey.Screenshot(name + "-playing");
    room.SetPhonePose(lookingAtTheFloor);
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.WaitFor("the moment's controls to go with its scene",
                    [] { return Scenes::FindComponents<Tavro::ARMomentDebugBootstrapViewController>().empty(); });
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMap(journey);
    // The test moment's content comes from its bundle.
    ChooseMoment(journey, "TEST", true);
    PlaceAndPlay(journey, "test", {"Wave", "Robot/Head", "Robot/Eye"}, true);
    journey.Screenshot("back-on-the-map");

    // Aldric's comes from the scene's own archive, which names no bundle.
    ChooseMoment(journey, "ALDRIC_BASIC", false);
    PlaceAndPlay(journey, "aldric", {"Bow", "Aldric/Upper/Head", "Aldric/Upper/Visor"}, false);
}

const Script
    SCRIPT("Plays AR moments from a template and bundle and from the scene's own archive: placed on the floor, "
           "played, and left",
           &Play);

} // namespace

} // namespace Sandbox
