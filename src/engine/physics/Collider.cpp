#include "engine/physics/Collider.h"

#include "engine/base/ProcessWide.h"
#include "engine/graphics/Mesh.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

ProcessWide<std::vector<Collider*>> s_enabled;

} // namespace

void Collider::Describe(TypeBuilder<Collider>& type)
{
    type.Field<&Collider::isTrigger>(Optional).Field<&Collider::meets>(Optional);
}

void Collider::OnEnable()
{
    s_enabled->push_back(this);
}

void Collider::OnDisable()
{
    std::erase(*s_enabled, this);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type)
{
    type.Field<&BoxCollider::center>(Optional).Field<&BoxCollider::size>(Optional);
}

Bounds BoxCollider::WorldBounds() const
{
    // The box's axes through one matrix for the whole chain of parents: walking the chain for each of the eight
    // corners made this most of a map frame's work, as every tracker asks it of every collider.
    const Matrix4 world = GetTransform().LocalToWorld();
    const Vector3 half = size / 2;
    const Vector3 x = world.MultiplyVector({half.x, 0, 0});
    const Vector3 y = world.MultiplyVector({0, half.y, 0});
    const Vector3 z = world.MultiplyVector({0, 0, half.z});
    const Vector3 extents{std::abs(x.x) + std::abs(y.x) + std::abs(z.x), std::abs(x.y) + std::abs(y.y) + std::abs(z.y),
                          std::abs(x.z) + std::abs(y.z) + std::abs(z.z)};
    return {world.MultiplyPoint(center), extents * 2};
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type)
{
    type.Field<&MeshCollider::sharedMesh>(Optional);
}

const Bounds& MeshCollider::LocalBounds() const
{
    // Every query asks for the bounds, and a tile's buildings are tens of thousands of vertices.
    if (!(m_boundedMesh == sharedMesh) || m_boundedVertexCount != sharedMesh->vertices.size()) {
        m_localBounds = sharedMesh->CalculateBounds();
        m_boundedMesh = sharedMesh;
        m_boundedVertexCount = sharedMesh->vertices.size();
    }
    return m_localBounds;
}

Bounds MeshCollider::WorldBounds() const
{
    const Transform& transform = GetTransform();
    if (!sharedMesh || sharedMesh->vertices.empty())
        return {transform.Position(), {}};
    // As a box collider's: the mesh's box through one matrix for the whole chain of parents.
    const Bounds& local = LocalBounds();
    const Matrix4 world = transform.LocalToWorld();
    const Vector3 half = local.size / 2;
    const Vector3 x = world.MultiplyVector({half.x, 0, 0});
    const Vector3 y = world.MultiplyVector({0, half.y, 0});
    const Vector3 z = world.MultiplyVector({0, 0, half.z});
    const Vector3 extents{std::abs(x.x) + std::abs(y.x) + std::abs(z.x), std::abs(x.y) + std::abs(y.y) + std::abs(z.y),
                          std::abs(x.z) + std::abs(y.z) + std::abs(z.z)};
    return {world.MultiplyPoint(local.center), extents * 2};
}

std::optional<float> MeshCollider::Raycast(const Ray& ray) const
{
    if (!sharedMesh || sharedMesh->vertices.empty())
        return std::nullopt;
    // The ray goes into the mesh's space once, rather than every vertex into the world's. An affine map keeps the
    // ray's parameter, so a distance along the mesh's ray is the same distance along the world's.
    const Matrix4 toLocal = GetTransform().LocalToWorld().Inverse();
    const Ray local{toLocal.MultiplyPoint(ray.origin), toLocal.MultiplyVector(ray.direction)};
    if (!LocalBounds().Raycast(local))
        return std::nullopt;
    constexpr float EPSILON = 1e-6f;
    const std::vector<Vector3>& vertices = sharedMesh->vertices;
    const std::vector<int>& triangles = sharedMesh->triangles;
    std::optional<float> nearest;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto at = [&](size_t k) -> const Vector3* {
            const int index = triangles[i + k];
            return index < 0 || static_cast<size_t>(index) >= vertices.size() ? nullptr
                                                                              : &vertices[static_cast<size_t>(index)];
        };
        const Vector3 *a = at(0), *b = at(1), *c = at(2);
        if (!a || !b || !c)
            continue;
        // Moller and Trumbore's test, on both faces.
        const Vector3 edge1 = *b - *a, edge2 = *c - *a;
        const Vector3 p = Cross(local.direction, edge2);
        const float determinant = Dot(edge1, p);
        // Along the triangle's plane, by a measure of the triangle's and the ray's own size: the mesh's space may
        // be as small as a map tile's.
        if (determinant * determinant
            < EPSILON * EPSILON * edge1.LengthSquared() * edge2.LengthSquared() * local.direction.LengthSquared())
            continue;
        const Vector3 t = local.origin - *a;
        const float u = Dot(t, p) / determinant;
        if (u < 0 || u > 1)
            continue;
        const Vector3 q = Cross(t, edge1);
        const float v = Dot(local.direction, q) / determinant;
        if (v < 0 || u + v > 1)
            continue;
        const float distance = Dot(edge2, q) / determinant;
        if (distance >= 0 && (!nearest || distance < *nearest))
            nearest = distance;
    }
    return nearest;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type)
{
    type.Field<&SphereCollider::center>(Optional).Field<&SphereCollider::radius>(Optional);
}

Vector3 SphereCollider::WorldCenter() const
{
    return GetTransform().TransformPoint(center);
}

float SphereCollider::WorldRadius() const
{
    const Vector3 scale = GetTransform().LossyScale();
    return radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Bounds SphereCollider::WorldBounds() const
{
    return {WorldCenter(), Vector3::One() * (2 * WorldRadius())};
}

std::optional<float> SphereCollider::Raycast(const Ray& ray) const
{
    const Vector3 toCenter = WorldCenter() - ray.origin;
    const float radiusSquared = WorldRadius() * WorldRadius();
    const float lengthSquared = ray.direction.LengthSquared();
    if (lengthSquared == 0)
        return std::nullopt;
    if (toCenter.LengthSquared() <= radiusSquared)
        return 0.f;
    const float along = Dot(toCenter, ray.direction) / lengthSquared;
    if (along < 0)
        return std::nullopt;
    const float missSquared = (toCenter - ray.direction * along).LengthSquared();
    if (missSquared > radiusSquared)
        return std::nullopt;
    return along - std::sqrt((radiusSquared - missSquared) / lengthSquared);
}

namespace Physics {

namespace {

bool IsQueried(const Collider& collider, LayerMask mask)
{
    return mask.Contains(collider.GetSceneObject().Layer()) && collider.GetSceneObject().IsActiveInHierarchy();
}

/// Whether the ray enters the collider's box within reach: its volume lies inside the box, so a collider that does
/// not is met no nearer. A mesh's triangles are then left alone by a short ray along the ground, which passes through
/// the boxes of every map tile in its line.
bool IsWithinReach(const Collider& collider, const Ray& ray, float maxDistance)
{
    // The box's faces and the mesh's outermost triangles may meet the ray a rounding apart.
    constexpr float ROUNDING = 1e-4f;
    const std::optional<float> entry = collider.WorldBounds().Raycast(ray);
    return entry && *entry <= maxDistance + ROUNDING * (1 + maxDistance);
}

} // namespace

int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask mask,
                    TriggerInteraction triggers)
{
    size_t count = 0;
    for (Collider* collider : *s_enabled) {
        if ((collider->isTrigger && triggers == TriggerInteraction::Ignore) || !IsQueried(*collider, mask)
            || !IsWithinReach(*collider, ray, maxDistance))
            continue;
        const std::optional<float> distance = collider->Raycast(ray);
        if (!distance || *distance > maxDistance)
            continue;
        const RaycastHit hit{collider, ray.GetPoint(*distance), *distance};
        // Kept sorted by distance; past a full buffer only nearer hits get in.
        auto at = std::ranges::upper_bound(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(count),
                                           hit.distance, {}, &RaycastHit::distance);
        if (at == hits.end())
            continue;
        count = std::min(count + 1, hits.size());
        std::move_backward(at, hits.begin() + static_cast<std::ptrdiff_t>(count) - 1,
                           hits.begin() + static_cast<std::ptrdiff_t>(count));
        *at = hit;
    }
    return static_cast<int>(count);
}

bool Raycast(const Ray& ray, float maxDistance, LayerMask mask)
{
    return std::ranges::any_of(*s_enabled, [&](const Collider* collider) {
        if (collider->isTrigger || !IsQueried(*collider, mask) || !IsWithinReach(*collider, ray, maxDistance))
            return false;
        const std::optional<float> distance = collider->Raycast(ray);
        return distance && *distance <= maxDistance;
    });
}

void CollidersWithin(const Bounds& box, LayerMask mask, std::vector<Collider*>& result)
{
    result.clear();
    for (Collider* collider : *s_enabled) {
        if (IsQueried(*collider, mask) && box.Intersects(collider->WorldBounds()))
            result.push_back(collider);
    }
}

std::optional<RaycastHit> RaycastAmong(std::span<Collider* const> colliders, const Ray& ray, float maxDistance)
{
    std::optional<RaycastHit> nearest;
    for (Collider* collider : colliders) {
        const std::optional<float> distance = collider->Raycast(ray);
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance))
            nearest = RaycastHit{collider, ray.GetPoint(*distance), *distance};
    }
    return nearest;
}

void Overlapping(const Collider& collider, std::vector<Collider*>& result)
{
    result.clear();
    const Bounds bounds = collider.WorldBounds();
    for (Collider* other : *s_enabled) {
        if (other != &collider && collider.meets.Contains(other->GetSceneObject().Layer())
            && other->GetSceneObject().IsActiveInHierarchy() && bounds.Intersects(other->WorldBounds()))
            result.push_back(other);
    }
}

} // namespace Physics

} // namespace Engine
