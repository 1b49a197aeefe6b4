/*
 * Sends touches of different lengths through the input manager and counts the events it raises for
 * them. A short press must become a click, which also reaches the clickable object under the
 * finger; a long one must become a hold with its begin, updates and end. The counters run through
 * the whole test, so each check builds on the presses before it.
 */
#include "ar/vivur/CombinerSceneCamera.h"
#include "ar/vivur/input/CombinerInputManager.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

/// Counts the taps that reach it.
class Target final : public CombinerClickable {
public:
    void OnClick(Vector3 position) override { clicks.push_back(position); }
    std::vector<Vector3> clicks;
};

/// The fight's camera looking down the z axis at a target on layer 26, with the input manager over it.
class CombinerInputTest : public SignalTest {
protected:
    CombinerInputTest()
    {
        // The target's layer has to be in the manager's mask, or no press would meet it. The
        // camera stays at the origin, so a ray through the middle of the screen hits the box five
        // units ahead.
        const Ref<SceneObject> scene = Instantiate(Content::Parse<SceneObject>(R"({"children": {
            "Camera": {"Camera": {"fieldOfView": 60}, "CombinerSceneCamera": {}},
            "Target": {"layer": 26, "position": [0, 0, 5], "BoxCollider": {"size": [2, 2, 2]}},
            "Input": {"CombinerInputManager": {"m_inputCamera": "/Camera", "m_layerMask": [26]}}}})"));
        m_target = scene->GetComponentInChildren<Engine::BoxCollider>()->GetSceneObject().AddComponent<Target>();
        m_input = scene->GetComponentInChildren<CombinerInputManager>();
        // The handlers only count. The hit and the position are checked through the Target
        // instead.
        m_input->ClickHandler += {&m_listening, [this](Vector2, const Engine::RaycastHit&) { ++clicks; }};
        m_input->HoldBeginHandler += {&m_listening, [this](Vector2, const Engine::RaycastHit&) { ++holdBegins; }};
        m_input->UpdateHoldHandler += {&m_listening, [this](Vector2, const Engine::RaycastHit&) { ++holdUpdates; }};
        m_input->HoldEndHandler += {&m_listening, [this](Vector2, const Engine::RaycastHit&) { ++holdEnds; }};
        RunFrames(2);
    }

    // The length decides what the press becomes: the test uses 0.3 seconds for a tap and 2 for a
    // hold. The frames after the release let the manager see the finger leave before anything is
    // counted.
    void Press(Vector2 where, double seconds)
    {
        InputFeed::TouchDown(where);
        RunSeconds(seconds);
        InputFeed::TouchUp(where);
        RunFrames(3);
    }

    const Object m_listening;
    Ref<Target> m_target;
    Ref<CombinerInputManager> m_input;
    int clicks = 0;
    int holdBegins = 0;
    int holdUpdates = 0;
    int holdEnds = 0;
};

TEST_F(CombinerInputTest, AShortPressIsATapOnWhatItMeetsAndALongOneAHold)
{
    const Vector2 centre = Screen::Size() / 2;
    Press(centre, 0.3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(holdBegins + holdUpdates + holdEnds, 0);
    ASSERT_EQ(m_target->clicks.size(), 1u) << "the tap reaches the clickable under it";
    // The clickable receives the place on the screen with a z of 0, not the point where the ray
    // meets the box.
    EXPECT_EQ(m_target->clicks[0], (Vector3{centre.x, centre.y, 0}));

    Press(centre, 2);
    // Still 1 from the first press: a hold does not end in a click as well.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(holdBegins, 1);
    EXPECT_GT(holdUpdates, 1);
    EXPECT_EQ(holdEnds, 1);

    // Over nothing, even a long press raises nothing.
    Press({10, 10}, 2);
    // The counts are those of the two presses before, so this one has added nothing.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(holdBegins, 1);
    EXPECT_EQ(holdEnds, 1);
}

} // namespace
} // namespace Tavro
