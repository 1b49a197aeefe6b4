/*
 * Defines small value types for floating-point vectors and integer grid cells, with their
 * arithmetic. Operators return new values, and the compound ones go through the plain ones. The
 * free functions are overloaded by dimension, so Dot(a, b) picks its version from the argument
 * types. Simple formulas are inline here, while turning, limiting and smoothing are only declared.
 * Fractions t run from 0 at a to 1 at b.
 */
#pragma once

#include "engine/math/Math.h"

// Space is left-handed: x right, y up, z forward. `==` is exact; Approximately allows for rounding.

namespace Engine {

/// A point or a direction in a plane.
struct Vector2 {
    float x = 0;
    float y = 0;

    static constexpr Vector2 Zero() { return {}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }

    // Comparing squared lengths spares the root. The squares overflow to infinity once a component
    // passes about 1.8e19.
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero when too short to have a direction.
    Vector2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Zero(); }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Division by 0 gives infinity or NaN, not an error, so callers such as Normalized test the
    // length first.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    bool operator==(const Vector2&) const = default;
};

/// A point or a direction in space.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 Zero() { return {}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 FromXY(Vector2 v, float z = 0) { return {v.x, v.y, z}; }
    // The second component of v goes to z: (3, 4) becomes (3, 0, 4), and XZ() gives (3, 4) back.
    static constexpr Vector3 FromXZ(Vector2 v, float y = 0) { return {v.x, y, v.y}; }

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector2 XZ() const { return {x, z}; }
    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero when too short to have a direction.
    Vector3 Normalized() const { return Length() > 1e-5f ? *this / Length() : Zero(); }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    bool operator==(const Vector3&) const = default;
};

/// Homogeneous coordinates, or four numbers for a material.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static constexpr Vector4 Zero() { return {}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), so a homogeneous point needs
    // its division done separately.
    constexpr Vector3 XYZ() const { return {x, y, z}; }
    constexpr float LengthSquared() const { return x * x + y * y + z * z + w * w; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero when too short to have a direction.
    Vector4 Normalized() const { return Length() > 1e-5f ? *this / Length() : Zero(); }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
    constexpr Vector4& operator+=(Vector4 v) { return *this = *this + v; }
    constexpr Vector4& operator-=(Vector4 v) { return *this = *this - v; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    bool operator==(const Vector4&) const = default;
};

/// A cell of a grid, or a size in pixels.
struct Vector2Int {
    int x = 0;
    int y = 0;

    // Exact up to 16,777,216 either side of zero; beyond that a float can't hold every int, and
    // 16,777,217 becomes 16,777,216.
    constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    constexpr Vector2Int operator+(Vector2Int v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2Int operator-(Vector2Int v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    bool operator==(const Vector2Int&) const = default;
};

// clang-format off
constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// Carries on past the ends: from (0, 0) to (10, 0), t = 1.5 gives (15, 0), where Lerp stops at
// (10, 0).
constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
// True below a distance of 1e-5, whatever the size of the vectors. Near 1000, neighbouring floats
// lie about 6e-5 apart, so there it amounts to exact equality.
constexpr bool Approximately(Vector2 a, Vector2 b) { return (a - b).LengthSquared() < 1e-10f; }
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
// Chosen per component, so the result may be neither argument: (1, 5) and (3, 2) give (1, 2). fmin
// passes over a NaN when the other value is a number.
inline Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
inline Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }

constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
constexpr bool Approximately(Vector3 a, Vector3 b) { return (a - b).LengthSquared() < 1e-10f; }
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
inline Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
inline Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }

constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
constexpr bool Approximately(Vector4 a, Vector4 b) { return (a - b).LengthSquared() < 1e-10f; }
// clang-format on

constexpr Vector3 Cross(Vector3 a, Vector3 b)
{
    // Right crossed with Up gives Forward; swapping the arguments flips the sign. The length is
    // that of both times the sine between them, so parallel vectors give zero.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// Degrees from 0 to 180; 0 when either vector is zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
/// Positive counter-clockwise.
float SignedAngle(Vector2 from, Vector2 to);
// The axis supplies just the sign, through its dot product with the cross product, so it may have
// any length; reversing it flips the result.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

// onto may have any length, since its squared length is divided out; a zero onto gives the zero
// vector.
Vector3 Project(Vector3 vector, Vector3 onto);
// What is left once the part along normal is removed: (3, 4, 0) with normal (0, 2, 0) gives (3, 0,
// 0). A zero normal returns the vector unchanged.
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
// normal must have length 1, as it isn't normalized here: (1, -1, 0) off (0, 1, 0) gives (1, 1,
// 0), but a normal of (0, 2, 0) would give (1, 7, 0).
Vector3 Reflect(Vector3 direction, Vector3 normal);
Vector2 ClampLength(Vector2 vector, float maxLength);
// Shorter vectors come back unchanged; (3, 4, 0) with a limit of 2.5 becomes (1.5, 2, 0).
Vector3 ClampLength(Vector3 vector, float maxLength);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
// Returns target itself when it is within reach, so repeated steps arrive exactly: from 0 towards
// 10 by 3 gives 3, 6, 9, 10.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
/// Turns the direction evenly and blends the length.
Vector3 Slerp(Vector3 a, Vector3 b, float t);

/// See Math::SmoothDamp.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
// velocity is the motion's memory: keep one per moving value and pass it back unaltered on the
// next call. An infinite maxSpeed lifts the limit.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

} // namespace Engine
