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
    child->GetTransform().SetLocalScale({1, 3, -2});
    const Ref<BoxCollider> box = child->AddComponent<BoxCollider>();
    box->center = {0.5f, -1, 2};
    box->size = {1, 2, 3};

    const Transform& transform = child->GetTransform();
    Vector3 low = transform.TransformPoint(box->center);
    Vector3 high = low;
    for (int corner = 0; corner < 8; ++corner) {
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
    const Ref<SceneObject> otherLayer = boxAt("OtherLayer", {0, 5, 0}, 4);
    const Ref<SceneObject> far = boxAt("Far", {40, 0, 0}, 0);

    // A step falling from y 6 to y -1 at x 0: its box holds the three boxes over the origin and not the far one.
    const Bounds reach = Bounds::FromMinMax({0, -1, 0}, {0, 6, 0});
    std::vector<Collider*> nearby;
    Physics::CollidersWithin(reach, LayerMask::Of(0), nearby);
    ASSERT_EQ(nearby.size(), 2u);
    EXPECT_EQ(&nearby[0]->GetSceneObject(), low.Get());
    EXPECT_EQ(&nearby[1]->GetSceneObject(), high.Get());

    const Ray down{{0, 6, 0}, {0, -1, 0}};
    const std::optional<RaycastHit> hit = Physics::RaycastAmong(nearby, down, 7);
    RaycastHit whole;
    ASSERT_EQ(Physics::RaycastNonAlloc(down, std::span(&whole, 1), 7, LayerMask::Of(0)), 1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, whole.collider);
    EXPECT_EQ(&hit->collider->GetSceneObject(), high.Get());
    EXPECT_NEAR(hit->distance, 2.5f, 1e-5f);
    // Short of the nearest box's top, nothing is met.
    EXPECT_FALSE(Physics::RaycastAmong(nearby, down, 2.4f));
}

} // namespace
} // namespace Engine
