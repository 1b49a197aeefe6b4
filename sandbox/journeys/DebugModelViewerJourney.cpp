#include "account/settings/SettingsViewController.h"
#include "ar/placement/ARObjectPlacer.h"
#include "core/api/scenes/ISceneManager.h"
#include "debug/modelviewer/ModelViewerScreens.h"
#include "di/Context.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/HoldingThePhone.h"
#include "sandbox/journeys/driver/Sight.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/kit/halvorn/HalvornAutoRotatable.h"
#include "ui/screens/UIWindow.h"

#include <algorithm>
#include <cmath>

namespace Sandbox {

namespace {

constexpr const char* DEBUG_SETTINGS = "account/settings/DebugSettings";

bool InScene(Tavro::SceneID id)
{
    const auto scene = Contexts::Root()->Resolve<Tavro::ISceneManager>()->CurrentMainScene();
    return scene && scene->ID == id;
}

/// The viewer's copy is a model that shows: it has a visible mesh on the stage, and the triggers of its animator.
bool ModelStands(const Tavro::ModelViewerViewController& viewer)
{
    const Ref<Tavro::ViewableModel>& model = viewer.ModelInstance();
    if (!model || !model->GetSceneObject().IsActiveInHierarchy() || model->GetAnimationTriggers().empty())
        return false;
    for (const Ref<Engine::MeshRenderer>& mesh : model->GetComponentsInChildren<Engine::MeshRenderer>())
        if (mesh->IsActiveAndEnabled() && mesh->color.a > 0)
            return true;
    return false;
}

/// The turn of the viewer's model about its upright axis, in degrees from 0 to 360.
float Heading()
{
    const auto turning = Scenes::FindComponent<Nerin::HalvornAutoRotatable>();
    const Ref<Nerin::Halvorn> view = turning ? turning->GetComponent<Nerin::Halvorn>() : nullptr;
    return view ? std::fmod(std::fmod(view->TargetRotation().y, 360.f) + 360.f, 360.f) : 0;
}

/// The model turns all the time: a picture waits for it to come round to face the camera, as it stood at first.
void WaitToFace(Journey& journey)
{
    constexpr float CLOSE_DEGREES = 6;
    journey.WaitFor("the model to face the camera", [&] {
        const float off = Heading();
        return std::min(off, 360 - off) < CLOSE_DEGREES;
    });
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);

    Contexts::Root()->Resolve<Tavro::UIWindow>()->Present(Content::Load<Tavro::SettingsViewController>(DEBUG_SETTINGS));
    journey.Tap("Model viewer");
    journey.WaitFor("the model viewer's menu", [] { return InScene(Tavro::SceneID::ModelViewerMenu); });
    journey.WaitForText("ui/characters");
    journey.RunSeconds(0.5);
    journey.Screenshot("bundles");

    // The robots' bundle, which the map loaded, further down.
    journey.Drag("ui/robots", {0, 600}, 1.0);
    journey.RunSeconds(0.5);
    journey.WaitForText("characters/robots");
    journey.Tap("characters/robots");
    journey.WaitForText("View in AR");
    journey.RunSeconds(1);
    WaitToFace(journey);
    journey.Screenshot("model");
    const auto viewer = Scenes::FindComponent<Tavro::ModelViewerViewController>();
    journey.Expect(viewer && ModelStands(*viewer), "a robot standing in the 3-D view, with its animator's triggers");
    journey.Tap("Animations");
    journey.RunSeconds(0.5);
    journey.Expect(!viewer->IsShowingAnimationTriggers(), "the triggers hidden");
    WaitToFace(journey);
    journey.Screenshot("triggers-hidden");

    // In AR the room shows through; a tap on the floor places the model there, with its triggers.
    journey.Tap("View in AR");
    journey.WaitFor("the AR viewer", [] { return InScene(Tavro::SceneID::ModelViewerAR); });
    journey.WaitForText("Exit AR");
    journey.RunSeconds(0.5);
    journey.Screenshot("ar");
    const auto placer = Scenes::FindComponent<Tavro::ARObjectPlacer>();
    // The floor is found a moment after the session starts; a tap before that meets nothing and places nothing.
    for (int tap = 0; tap < 5 && !placer->PlacedObject(); ++tap) {
        journey.RunSeconds(1);
        journey.TapAt({270, 560}); // The floor a few steps ahead, where a life-sized robot has room.
        journey.RunFrames(3);
    }
    journey.Expect(static_cast<bool>(placer->PlacedObject()), "the model placed on the floor");
    const auto arViewer = Scenes::FindComponent<Tavro::ModelViewerViewController>();
    journey.WaitFor("the placed model as the viewer's model", [&] {
        return arViewer && arViewer->ModelInstance()
               && &arViewer->ModelInstance()->GetSceneObject() == placer->PlacedObject().Get();
    });
    journey.Expect(ModelStands(*arViewer), "the placed robot standing in the room, with its animator's triggers");
    journey.WaitForText(arViewer->ModelInstance()->GetAnimationTriggers().front());
    // The robot is life-sized: the player steps back and holds the phone up to see it whole, above the triggers.
    journey.GetDevice().Get<SimulatedARPlatform>().Room().SetPhonePose(
        Matrix4::Trs({0, 1.4f, -1.4f}, Quaternion::Euler(12, 0, 0), Vector3::One()));
    journey.RunFrames(3);
    HoldingThePhone::TiltTowards(journey, *Camera::Main(),
                                 placer->PlacedObject()->GetTransform().Position() + Vector3{0, 1.2f, 0}, 0.22f);
    journey.RunSeconds(0.5);
    journey.Screenshot("placed");
    journey.Tap("Close");
    journey.WaitFor("the standard viewer", [] { return InScene(Tavro::SceneID::ModelViewerStandard); });
    journey.WaitForText("View in AR");
    journey.RunSeconds(1);
    WaitToFace(journey);
    journey.Screenshot("back-from-ar");

    // Closing the viewer forgets the model.
    journey.Tap("Close");
    journey.WaitForNoText("View in AR");
    journey.Expect(!Contexts::Root()->Resolve<Tavro::IModelViewerStore>()->CurrentModel(), "the model forgotten");
    journey.WaitForText("Model viewer");
    journey.Screenshot("menu-again");

    // The menu's way out leads back into the game, on the map.
    journey.Tap("Close");
    journey.WaitFor("the map again", [] { return InScene(Tavro::SceneID::Map); });
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.RunSeconds(1);
    journey.Screenshot("map-again");
}

const Script SCRIPT("Opens the model viewer from the developers' settings, shows a robot turning with its animation "
                    "triggers, places it on the room's floor in AR, comes back, and leaves the viewer for the map",
                    &Play);

} // namespace

} // namespace Sandbox
