#pragma once

#include "engine/base/Namespaces.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

/// Scalar maths. Angles are in degrees.
namespace Engine::Math {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();
inline constexpr float EPSILON = std::numeric_limits<float>::denorm_min();

/// Unlike std::clamp, allows crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max)
{
    return value < min ? min : value > max ? max : value;
}

// clang-format off
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; } ///< Zero counts as positive.
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
// clang-format on

/// Cuts toward zero. What does not fit gives the nearest limit, and NaN gives 0.
template <std::integral T>
constexpr T Truncate(double value)
{
    if (value != value)
        return 0;
    if (value <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (value >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

// Halves round to even.
// clang-format off
template <std::floating_point T> T Round(T value) { return std::nearbyint(value); }
constexpr int ToInt(double value) { return Truncate<int>(value); }
constexpr int64_t ToInt64(double value) { return Truncate<int64_t>(value); }
inline int RoundToInt(double value) { return ToInt(Round(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
// clang-format on
double Round(double value, int decimals);

/// Equal to within a millionth of the larger.
bool Approximately(float a, float b);
float Repeat(float value, float length);
float PingPong(float value, float length);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);

/// The shortest turn, above -180 and up to 180.
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// One step of a critically damped spring that never overshoots. The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Smooth, repeatable noise from 0 to 1.
float PerlinNoise(float x, float y);

} // namespace Engine::Math
