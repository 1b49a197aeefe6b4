/*
 * Holds a map-space position in doubles and offers the vector arithmetic to work on it before it
 * is narrowed to the engine's floats.
 */
#pragma once

#include "engine/math/Vector.h"
#include "map/tiles/kit/LatLng.h"

namespace VeltrixLabs::Client {

/// A position in map space. Floats are too coarse there: subtract a nearby origin before narrowing.
struct Vector3D {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vector3D() = default;

    constexpr Vector3D(double x, double y, double z)
        : x(x)
        , y(y)
        , z(z)
    {
    }

    // Widening is exact and implicit, so a Vector3 can be passed wherever a Vector3D is expected.
    constexpr Vector3D(Vector3 v)
        : Vector3D(v.x, v.y, v.z)
    {
    }

    static constexpr Vector3D Zero() { return {}; }

    // Each component is rounded to a float: 16777217 becomes 16777216. Subtracting an origin first
    // keeps such differences.
    constexpr Vector3 ToVector3() const { return {float(x), float(y), float(z)}; }
    constexpr double Dot(Vector3D v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr double SqrMagnitude() const { return Dot(*this); }
    double Magnitude() const { return std::sqrt(SqrMagnitude()); }

    constexpr Vector3D operator-() const { return {-x, -y, -z}; }
    friend constexpr Vector3D operator+(Vector3D a, Vector3D b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3D operator-(Vector3D a, Vector3D b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    bool operator==(const Vector3D&) const = default;

    constexpr int32_t GetHashCode() const
    {
        // Multiplying between components makes the hash depend on their order, so swapping x and z
        // normally changes it.
        return static_cast<int32_t>(((37u * 419 + HashOfDouble(x)) * 419 + HashOfDouble(y)) * 419 + HashOfDouble(z));
    }
};

} // namespace VeltrixLabs::Client
