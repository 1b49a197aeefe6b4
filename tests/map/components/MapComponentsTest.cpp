/*
 * Exercises three independent map components in a bare container: a tracker that lists what is
 * inside its trigger volume, an observer that waits for a body to settle, and a mover that lays
 * pooled tiles. Each test builds its objects from small JSON files or by hand, runs frames so that
 * the components can act, and then reads their state.
 */
#include "engine/content/Content.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Body.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/components/MapRangedObjectTracker.h"
#include "map/components/MapUtilityComponents.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {
namespace {

class MapComponentsTest : public Di::ContainerTest {};

TEST_F(MapComponentsTest, ATrackerKeepsWhatIsInsideItsVolumeOnTheLayersItMeets)
{
    // The box reaches 5 units from its centre to each side and meets layer 0 only. The "." names
    // the tracker's own object as the holder of the collider.
    Content::AddFile("Tracker.json", R"({"BoxCollider": {"isTrigger": true, "size": [10, 10, 10], "meets": [0]},
        "MapRangedTransformTracker": {"m_collider": "."}})");
    const auto tracker = Instantiate(Content::Load<MapRangedTransformTracker>("Tracker"));
    const Ref<SceneObject> enemy = SceneObject::Create("Enemy");
    enemy->AddComponent<SphereCollider>();
    const Ref<SceneObject> elsewhere = SceneObject::Create("OtherLayer");
    elsewhere->SetLayer(3);
    elsewhere->AddComponent<SphereCollider>();
    RunFrames(1);
    // ElementsAre demands exactly this one entry, so it also rejects the sphere on layer 3, which
    // stands in the same place.
    EXPECT_THAT(tracker->TrackedObjectsInRange(), testing::ElementsAre(Ref(&enemy->GetTransform())));

    // Well beyond the box's reach of 5, so the next frame has to drop it from the list.
    enemy->GetTransform().SetPosition({20, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(tracker->TrackedObjectsInRange().empty());
}

TEST_F(MapComponentsTest, AnObserverTellsOnceWhenItsBodySettlesAndRemovesIt)
{
    const Ref<SceneObject> rock = SceneObject::Create("Rock");
    const Ref<Body> body = rock->AddComponent<Body>();
    body->velocity = {0, -1, 0};
    const Ref<RigidbodyObserver> observer = rock->AddComponent<RigidbodyObserver>();
    int settled = 0;
    observer->OnSettledEvent += {observer, [&] { ++settled; }};
    RunFrames(3);
    EXPECT_EQ(settled, 0);

    body->velocity = {};
    // More than one frame, so that an event told again in a later frame would raise the count
    // above 1.
    RunFrames(3);
    EXPECT_EQ(settled, 1);
    EXPECT_FALSE(observer->HasRigidbody());
    EXPECT_TRUE(observer->IsSettled());

    const Ref<RigidbodyObserver> bare = SceneObject::Create("Bare")->AddComponent<RigidbodyObserver>();
    int bareSettled = 0;
    // Subscribed before any frame runs, because the event comes in the very first one.
    bare->OnSettledEvent += {bare, [&] { ++bareSettled; }};
    RunFrames(1);
    EXPECT_EQ(bareSettled, 1) << "without a body it is settled from its first frame";
}

TEST_F(MapComponentsTest, TheCorridorDemoLaysTilesEvenWithASingleTemplate)
{
    Content::AddFile("Tile.json", R"({"MeshRenderer": {"primitive": "Cube"}})");
    Content::AddFile("Corridor.json", R"({"children": {"Pools": {"PoolManager": {}},
        "Runner": {"Move": {"speed": 600, "Tiles": ["@Tile"]}}}})");
    Instantiate(Content::Load<SceneObject>("Corridor"));
    RunSeconds(1);
    // Drawing a different template for ever would never come back from the first placement.
    EXPECT_EQ(Scenes::FindComponents<MeshRenderer>(true).size(), 2u) << "the two pooled copies, reused in turn";
    // Without the argument the search leaves out inactive objects, so equal counts mean that
    // neither copy is waiting in the pool.
    EXPECT_EQ(Scenes::FindComponents<MeshRenderer>().size(), 2u) << "both laid";
}

} // namespace
} // namespace Tavro
