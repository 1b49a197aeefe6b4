/*
 * Tests collider bounds and raycasts against answers reached another way: corners transformed one
 * by one, a query over the whole scene, or distances worked out by hand. Each test builds its
 * objects through SceneObject, poses them by their Transforms and then asks the collider or
 * Physics. Expected values are in world units, so where parents stretch, turn or mirror a
 * collider, the result must include that.
 */
#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using PhysicsTest = EngineTest;

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(PhysicsTest, ABoxsBoundsHoldItsCornersUnderTurnedAndStretchedParents)
{
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({3, -1, 2});
    parent->GetTransform().SetLocalEulerAngles({10, 35, -20});
    parent->GetTransform().SetLocalScale({2, 1, 0.5f});
    const Ref<SceneObject> child = SceneObject::Create("Child");
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    child->GetTransform().SetLocalPosition({1, 2, -4});
    child->GetTransform().SetLocalEulerAngles({-30, 60, 15});
    // The negative z scale mirrors the box, so its lowest local corner need not be the lowest in
    // the world.
    child->GetTransform().SetLocalScale({1, 3, -2});
    const Ref<BoxCollider> box = child->AddComponent<BoxCollider>();
    box->center = {0.5f, -1, 2};
    box->size = {1, 2, 3};

    const Transform& transform = child->GetTransform();
    Vector3 low = transform.TransformPoint(box->center);
    Vector3 high = low;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of corner picks a side on one axis. Corner 5 has bits 1 and 4 set, which gives
        // (0.5, -0.5, 0.5) and the local point (1, -2, 3.5).
        const Vector3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        const Vector3 point = transform.TransformPoint(box->center + Scale(box->size, sign));
        low = Min(low, point);
        high = Max(high, point);
    }
    const Bounds bounds = box->WorldBounds();
    ExpectNear(bounds.Min(), low);
    ExpectNear(bounds.Max(), high);
}

TEST_F(PhysicsTest, ARayAmongTheCollidersNearItsBoxMeetsWhatTheWholeSceneWould)
{
    const auto boxAt = [](const char* name, Vector3 position, int layer) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->GetTransform().SetLocalPosition(position);
        object->SetLayer(layer);
        object->AddComponent<BoxCollider>();
        return object;
    };
    const Ref<SceneObject> low = boxAt("Low", {0, 0, 0}, 0);
    const Ref<SceneObject> high = boxAt("High", {0, 3, 0}, 0);
    // A ray from above would meet this one first, so it shows whether the layer mask is kept to.
    const Ref<SceneObject> otherLayer = boxAt("OtherLayer", {0, 5, 0}, 4);
    const Ref<SceneObject> far = boxAt("Far", {40, 0, 0}, 0);

    // A step falling from y 6 to y -1 at x 0: its box holds the three boxes over the origin and not the far one.
    const Bounds reach = Bounds::FromMinMax({0, -1, 0}, {0, 6, 0});
    std::vector<Collider*> nearby;
    Physics::CollidersWithin(reach, LayerMask::Of(0), nearby);
    ASSERT_EQ(nearby.size(), 2u);
    EXPECT_EQ(&nearby[0]->GetSceneObject(), low.Get());
    EXPECT_EQ(&nearby[1]->GetSceneObject(), high.Get());

    // With a length of 7 the ray ends at y -1, the bottom of reach, so whatever it can meet on
    // layer 0 has to be in nearby.
    const Ray down{{0, 6, 0}, {0, -1, 0}};
    const std::optional<RaycastHit> hit = Physics::RaycastAmong(nearby, down, 7);
    RaycastHit whole;
    ASSERT_EQ(Physics::RaycastNonAlloc(down, std::span(&whole, 1), 7, LayerMask::Of(0)), 1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, whole.collider);
    EXPECT_EQ(&hit->collider->GetSceneObject(), high.Get());
    // High spans y 2.5 to 3.5, and 6 - 3.5 = 2.5. Low comes first in nearby but its top is 5.5
    // away, so the list's order must not decide.
    EXPECT_NEAR(hit->distance, 2.5f, 1e-5f);
    // Short of the nearest box's top, nothing is met.
    EXPECT_FALSE(Physics::RaycastAmong(nearby, down, 2.4f));
}

TEST_F(PhysicsTest, ARayMeetsAMeshInAStretchedTileSizedSpaceWhereTheWorldsTrianglesLie)
{
    // A roof of a five-hundredth of a tile on a side, as small as the slivers of a tile's footprints, at a fiftieth
    // of a tile high, under a parent that stretches one tile edge to 62.5 units and turns it.
    constexpr float EDGE = 0.002f;
    // In world units the roof is 0.002 * 62.5 = 0.125 on a side and lies 0.02 * 62.5 = 1.25 above
    // the tile's origin.
    constexpr float HIGH = 0.02f;
    Mesh roof;
    roof.vertices = {{0, HIGH, 0}, {0, HIGH, EDGE}, {EDGE, HIGH, EDGE}, {EDGE, HIGH, 0}};
    roof.triangles = {0, 1, 2, 0, 2, 3};
    const Ref<SceneObject> tile = SceneObject::Create("Tile");
    tile->GetTransform().SetLocalPosition({40, -3, 7});
    tile->GetTransform().SetLocalEulerAngles({0, 30, 0});
    // The negative z scale reverses the triangles' winding. The cases from above and from below
    // both expect a hit, so neither side may be passed by.
    tile->GetTransform().SetLocalScale({62.5f, 62.5f, -62.5f});
    const Ref<SceneObject> buildings = SceneObject::Create("Buildings");
    buildings->GetTransform().SetParent(&tile->GetTransform(), false);
    buildings->GetTransform().SetLocalPosition({0.3f, 0, 0.6f});
    const Ref<MeshCollider> collider = buildings->AddComponent<MeshCollider>();
    collider->sharedMesh = &roof;

    const Transform& space = buildings->GetTransform();
    const Vector3 middle = space.TransformPoint({EDGE / 2, HIGH, EDGE / 2});
    const Vector3 beside = space.TransformPoint({EDGE * 2, HIGH, EDGE / 2});
    struct Case {
        const char* what;
        Ray ray;
        std::optional<float> distance;
    };
    const Case cases[] = {
        {"down onto the roof", {middle + Vector3::Up() * 5, Vector3::Down()}, 5.f},
        {"up from the ground under it", {middle + Vector3::Down() * 1.25f, Vector3::Up()}, 1.25f},
        {"down beside it", {beside + Vector3::Up() * 5, Vector3::Down()}, std::nullopt},
        {"along the roof's plane", {middle - Vector3::Right() * 3, Vector3::Right()}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Raycast takes a world ray and must answer with a world distance: the ray from below
        // covers 0.02 in the mesh's own space but 1.25 in the world.
        const std::optional<float> distance = collider->Raycast(c.ray);
        ASSERT_EQ(distance.has_value(), c.distance.has_value()) << c.what;
        if (distance)
            EXPECT_NEAR(*distance, *c.distance, 1e-3f) << c.what;
    }
    // The roof is 5 away, so 5.01 reaches it and 4.99 does not: the limit is measured in world
    // units too.
    EXPECT_TRUE(Physics::Raycast({middle + Vector3::Up() * 5, Vector3::Down()}, 5.01f, LayerMask::All()));
    EXPECT_FALSE(Physics::Raycast({middle + Vector3::Up() * 5, Vector3::Down()}, 4.99f, LayerMask::All()));
}

} // namespace
} // namespace Engine
