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

} // namespace
} // namespace Engine
