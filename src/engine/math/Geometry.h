#pragma once

#include "engine/math/Vector.h"

#include <optional>

namespace Engine {

/// A half-line. Distances along it count in lengths of `direction`, which is normally a unit vector.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The points p for which Dot(normal, p) + distance is 0.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;

    static Plane FromNormalAndPoint(Vector3 normal, Vector3 point);
    static Plane FromPoints(Vector3 a, Vector3 b, Vector3 c) { return FromNormalAndPoint(Cross(b - a, c - a), a); }

    /// Positive on the normal's side.
    constexpr float DistanceTo(Vector3 point) const { return Dot(normal, point) + distance; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return point - normal * DistanceTo(point); }
    /// How far along the ray the plane is, if it is ahead.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// A box along the axes. Its faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vector3 Extents() const { return size / 2; }
    constexpr Vector3 Min() const { return center - Extents(); }
    constexpr Vector3 Max() const { return center + Extents(); }

    Vector3 ClosestPoint(Vector3 point) const { return Engine::Max(Min(), Engine::Min(Max(), point)); }
    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const { return Bounds{center, size + other.size}.Contains(other.center); }
    void Encapsulate(Vector3 point) { *this = FromMinMax(Engine::Min(Min(), point), Engine::Max(Max(), point)); }
    void Encapsulate(const Bounds& other);
    /// How far along the ray the box begins; 0 from inside.
    std::optional<float> Raycast(const Ray& ray) const;

    bool operator==(const Bounds&) const = default;
};

} // namespace Engine
