/*
 * Builds a small scene from inline JSON, drives it with simulated touches and keys, and checks
 * that a typed name ends up in the preferences. The button's handler is the link between the two
 * halves: it stores the field's text under a key that the check reads back. That check runs twice,
 * first in a second process and then in this one, so the tap on the button has to come before
 * both.
 */
#include "engine/content/Content.h"
#include "engine/ports/Preferences.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"

namespace Sandbox {

namespace {

// Shared by the button's handler, which writes it, and by the check, which reads it in both
// processes.
constexpr const char* NAME_KEY = "workbench.name";

// The journey finds its targets by the names and texts in here, so "Name", "Ui/Sheet", "Scroll
// down" and "Keep it" must change in both places. One TextField and one Button keep the lookups by
// component unambiguous. The rows are 500 high in a sheet of 280, which leaves 220 to scroll; the
// button spans 420 to 480 from their top, so it starts out of sight. The box turns from 20 to 380
// degrees, a full turn, so its loop has no jump.
constexpr std::string_view WORKBENCH = R"({"children": {
    "Eye": {"position": [0, 3.4, -8], "rotation": [32, 0, 0], "Camera": {"background": "#16213a"}},
    "Sun": {"rotation": [50, -35, 0], "Light": {"kind": "Directional", "intensity": 0.6}},
    "Floor": {"scale": [7, 1, 7], "MeshRenderer": {"primitive": "Disc", "color": "#3d5a80"}},
    "Box": {"position": [-1.2, 0.5, 0], "MeshRenderer": {"primitive": "Cube", "color": "#ee6c4d"}, "Animator": {"graph": {
        "states": [{"loop": true, "curves": [{"field": "rotation", "keys": [[0, [0, 20, 0]], [8, [0, 380, 0]]]}]}]}}},
    "Ball": {"position": [0, 0.9, 1], "scale": [1.8, 1.8, 1.8], "MeshRenderer": {"primitive": "Sphere", "color": "#e0fbfc"}},
    "Glass": {"position": [1, 0.5, -0.6], "MeshRenderer": {"primitive": "Cone", "color": "#ffd166b0"}},
    "Sparks": {"position": [0, 1.8, 1], "ParticleSystem": {"loop": true, "rate": 30, "velocity": [0, 0.6, 0], "spread": 0.3,
        "material": {"unlit": true}, "colorOverLife": [[0, "#ffd166"], [1, "#ee6c4d00"]]}},
    "Ui": {"Canvas": {}, "children": {
        "Badge": {"RectTransform": {"anchor": "TopLeft", "size": [64, 64], "margin": 16}, "Image": {"sprite": {"shapes": [
            {"kind": "Rect", "radius": 14, "color": "#1b2a4a", "topColor": "#2f4f8f"},
            {"kind": "Ring", "radius": 22, "width": 4, "color": "#ffc94a"},
            {"kind": "Polygon", "points": [[26, 22], [26, 42], [44, 32]]}]}}},
        "Title": {"RectTransform": {"anchor": "Top", "size": [0, 96]}, "Label": {"text": "Workbench", "size": 32}},
        "Name": {"RectTransform": {"size": [400, 56], "position": [0, -120]}, "RoundedImage": {"color": "#293241"}, "TextField": {}},
        "Sheet": {"RectTransform": {"anchor": "Bottom", "size": [400, 280], "margin": 24}, "RoundedImage": {"color": "#293241"},
            "Mask": {}, "ScrollRect": {}, "children": {
            "Rows": {"RectTransform": {"anchor": "Top", "size": [0, 500]}, "children": {
                "Hint": {"RectTransform": {"anchor": "Top", "size": [0, 80]}, "Label": {"text": "Scroll down"}},
                "Note": {"RectTransform": {"anchor": "Top", "size": [0, 140], "margin": [24, 230, 24, 0]},
                    "Label": {"text": "The name stays on this phone: it is still here after a restart.", "size": 20, "color": "#c8d0dc"}},
                "Save": {"RectTransform": {"anchor": "Bottom", "size": [240, 60], "margin": 20},
                    "RoundedImage": {"color": "#ee6c4d"}, "Button": {}, "children": {"Caption": {"Label": {"text": "Keep it"}}}}}}}}}}}})";

void CheckTheName(Journey& journey)
{
    journey.GetDevice();
    journey.Expect(Preferences::GetString(NAME_KEY) == "Ada", "the name to outlast the process");
}

const Script SECOND_PROCESS(Script::Stage{"second-process"}, &CheckTheName);

void Play(Journey& journey)
{
    journey.GetDevice();
    const Ref<SceneObject> bench = Instantiate(Content::Parse(WORKBENCH));
    const Ref<TextField> name = bench->GetComponentInChildren<TextField>();
    // The handler reads the field at the moment of the click, so it stores the text as edited by
    // then.
    bench->GetComponentInChildren<Button>()->Clicked += {name, [name] {
                                                             Preferences::SetString(NAME_KEY, name->GetText());
                                                             LogError("The bench is wobbly");
                                                         }};

    journey.Tap("Name");
    journey.Type("Adam");
    // Takes the last letter off "Adam", leaving the "Ada" that the check compares with.
    journey.Press(Key::Backspace);
    journey.Press(Key::Enter);
    journey.Expect(!Sight::TapPoint("Keep it"), "the button to be out of sight");
    journey.Drag("Ui/Sheet", {0, 240});
    journey.WaitForNoText("Scroll down");

    // Announced before the tap, because the click handler logs this error.
    journey.Log().ExpectError("wobbly");
    journey.Tap("Keep it");
    journey.Screenshot("kept");
    journey.RunInSecondProcess(SECOND_PROCESS);
    CheckTheName(journey);
}

const Script SCRIPT("Tries the host's drawing and the journey driver on a scene without the game", &Play);

} // namespace

} // namespace Sandbox
