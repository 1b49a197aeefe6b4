/*
 * Sends touches through the input feed at balls placed in front of a camera and records which
 * kinds of object are told they were selected. The fixture loads a small scene with the camera and
 * the input handler, and each test places objects along the line of sight, taps the middle of the
 * screen and lets time run. That time matters, because a selection comes a while after the finger
 * lifts.
 */
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"
#include "map/selection/SelectableObjectInputHandler.h"
#include "robots/selection/SelectableObject.h"
#include "tests/support/ContainerTest.h"
#include "tests/support/IdleGeodes.h"

namespace Tavro {
namespace {

/// A camera 100 units south of the origin and level with it, and a handler that ranks the kindless first, then POIs
/// over enemies.
constexpr std::string_view SCENE = R"({"children": {
    "Camera": {"position": [0, 0, -100], "Camera": {"fieldOfView": 30}},
    "Input": {"SelectableObjectInputHandler": {"m_selectableTypes": ["None", "POI", "Enemy"],
                                               "m_maxRaycastDistance": 500}}}})";

class SelectionTest : public Di::ContainerTest {
protected:
    void SetUp() override
    {
        // On a screen of 400 by 400 the taps at (200, 200) fall on the camera's axis, where the
        // balls stand.
        Screen::SetSize(400, 400);
        Content::AddFile("Selection.json", SCENE);
        GetContainer().BindInstance(geodes).WithInterfaces();
        // Bound as a lookup, because the camera does not exist until the scene is instantiated
        // further down.
        GetContainer().Bind<Camera>().From([](Container&) { return Scenes::FindComponent<Camera>(true); });
        StartContainer();
        scene = GetContainer().Instantiate(Content::Load<SceneObject>("Selection"));
        RunFrames(1);
    }

    /// A ball of radius 1 on the camera's line of sight, `distance` units from the camera.
    Ref<SelectableObject> Place(SelectableType type, float distance)
    {
        const std::string name(EnumName(type));
        Content::AddFile(name + ".json", fmt::format(R"({{"SphereCollider": {{"radius": 1}},
            "SelectableObject": {{"m_selectableType": "{}"}}}})",
                                                     name));
        // The camera stands at z = -100, so a distance of 40 puts the ball at z = -60.
        const Ref<SceneObject> object = GetContainer().Instantiate(
            Content::Load<SceneObject>(name), Placement{.position = Vector3{0, 0, distance - 100}});
        const Ref<SelectableObject> selectable = object->GetComponent<SelectableObject>();
        selectable->OnObjectSelected += {selectable, [this, type](Vector3) { selected.push_back(type); }};
        return selectable;
    }

    void Tap(double holdSeconds)
    {
        InputFeed::TouchDown({200, 200});
        RunSeconds(holdSeconds);
        InputFeed::TouchUp({200, 200});
        RunFrames(1);
    }

    Ref<IdleGeodes> geodes = GetContainer().Create<IdleGeodes>();
    Ref<SceneObject> scene;
    std::vector<SelectableType> selected;
};

TEST_F(SelectionTest, OnlyAShortSingleTapSelectsAndOnlyAfterTheWait)
{
    Place(SelectableType::Enemy, 40);

    // Held for 0.15 seconds, which is too long; the 0.05 of the next touch still counts as a tap.
    Tap(0.15);
    RunSeconds(0.5);
    EXPECT_TRUE(selected.empty()) << "a press is no tap";

    Tap(0.05);
    RunSeconds(0.1);
    EXPECT_TRUE(selected.empty()) << "not at the release";
    RunSeconds(0.2);
    EXPECT_EQ(selected.size(), 1u);

    selected.clear();
    Tap(0.02);
    RunSeconds(0.05);
    // Comes while the first tap is still waiting, and cancels it instead of selecting twice.
    Tap(0.02);
    RunSeconds(0.5);
    EXPECT_TRUE(selected.empty()) << "a double tap selects nothing";
    Tap(0.02);
    RunSeconds(0.5);
    EXPECT_EQ(selected.size(), 1u) << "a third tap starts a new wait";

    selected.clear();
    geodes->paused = true;
    Tap(0.02);
    RunSeconds(0.5);
    EXPECT_TRUE(selected.empty()) << "paused while a geode is collected";
}

TEST_F(SelectionTest, TheFirstKindInTheListWinsWithinTheBandAboveTheNearest)
{
    // With the enemy at 20 the band reaches 400 + 200 = 600. A POI at 23 is inside and wins by its
    // place in the list, while one at 40 is not.
    struct Case {
        float enemyDistance;
        float poiDistance;
        SelectableType winner;
    };
    // Squared distances count: the band is 200 units² above the nearest beyond √50.
    const Case cases[] = {
        {20, 23, SelectableType::POI},   // 400 and 529: within the band
        {20, 40, SelectableType::Enemy}, // 400 and 1600: the POI is too far behind
        {5, 30, SelectableType::POI},    // the enemy is nearer than √50, and never selected
    };
    for (const Case& each : cases) {
        selected.clear();
        const Ref<SelectableObject> enemy = Place(SelectableType::Enemy, each.enemyDistance);
        const Ref<SelectableObject> poi = Place(SelectableType::POI, each.poiDistance);
        Tap(0.02);
        RunSeconds(0.5);
        EXPECT_EQ(selected, std::vector{each.winner}) << each.enemyDistance << ", " << each.poiDistance;
        // Both balls must be gone before the next case, or the next tap would meet them too.
        Destroy(enemy->GetSceneObject());
        Destroy(poi->GetSceneObject());
        RunFrames(1);
    }
}

TEST_F(SelectionTest, KindlessObjectsAllHearTheTapBeforeTheFirstRealOneEndsIt)
{
    // The squares run from 900 to 1089, all within the band up to 1100, so distance excludes none
    // of the four. The POI ranks above the enemy but is not selectable, which leaves the enemy to
    // end the tap.
    Place(SelectableType::None, 30);
    Place(SelectableType::None, 31);
    Place(SelectableType::Enemy, 32);
    const Ref<SelectableObject> unselectable = Place(SelectableType::POI, 33);
    unselectable->SetIsSelectable(false);

    Tap(0.02);
    RunSeconds(0.5);
    EXPECT_EQ(selected, (std::vector{SelectableType::None, SelectableType::None, SelectableType::Enemy}));
}

} // namespace
} // namespace Tavro
