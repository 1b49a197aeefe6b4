#pragma once

#include "engine/graphics/Layers.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// A volume that rays and other volumes meet. Nothing is simulated: colliders only answer queries, on the layer of
/// their object. A trigger is met by rays only when a query asks for triggers.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    virtual Bounds WorldBounds() const = 0;
    /// How far along the ray the volume begins; 0 from inside.
    virtual std::optional<float> Raycast(const Ray& ray) const = 0;

    bool isTrigger = false;
    /// The layers whose colliders it reports as overlapping.
    LayerMask meets = LayerMask::All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A box in its object's space, met as the box along the axes that holds it in the world.
class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Bounds WorldBounds() const override;
    std::optional<float> Raycast(const Ray& ray) const override { return WorldBounds().Raycast(ray); }

    Vector3 center;
    Vector3 size = Vector3::One();
};

/// A ball in its object's space, scaled by the largest of its scales.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    Bounds WorldBounds() const override;
    std::optional<float> Raycast(const Ray& ray) const override;

    Vector3 WorldCenter() const;
    float WorldRadius() const;

    Vector3 center;
    float radius = 0.5f;
};

class Mesh;

/// A mesh in its object's space: rays meet its triangles from either side, volumes its bounds. Without a mesh it
/// is met by nothing.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    /// The box along the world's axes that holds the mesh's own bounds.
    Bounds WorldBounds() const override;
    std::optional<float> Raycast(const Ray& ray) const override;

    /// Its bounds are read once for each mesh: give a new mesh rather than move the vertices of this one.
    Ref<Mesh> sharedMesh;

private:
    const Bounds& LocalBounds() const;

    mutable Ref<Mesh> m_boundedMesh;
    mutable size_t m_boundedVertexCount = 0;
    mutable Bounds m_localBounds;
};

struct RaycastHit {
    Collider* collider = nullptr; ///< Valid until the frame's end.
    Vector3 point;
    float distance = 0;
};

enum class TriggerInteraction { Ignore, Collide };

namespace Physics {

/// Writes up to hits.size() hits nearer than maxDistance, nearest first, and tells how many. Allocates nothing.
int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask mask,
                    TriggerInteraction triggers = TriggerInteraction::Collide);
/// Whether any collider that is no trigger lies on the ray within maxDistance.
bool Raycast(const Ray& ray, float maxDistance, LayerMask mask);
/// The enabled colliders on the mask's layers, triggers too, whose bounds meet the box, in the order they were
/// enabled: what the rays of a step that stays inside the box can meet. Keeps the vector's storage.
void CollidersWithin(const Bounds& box, LayerMask mask, std::vector<Collider*>& result);
/// The nearest hit within maxDistance among the colliders, the first found of equally near ones.
std::optional<RaycastHit> RaycastAmong(std::span<Collider* const> colliders, const Ray& ray, float maxDistance);
/// Every other enabled collider on a layer that the collider meets whose bounds meet the collider's, in the order
/// they were enabled. Keeps the vector's storage.
void Overlapping(const Collider& collider, std::vector<Collider*>& result);

} // namespace Physics

} // namespace Engine
