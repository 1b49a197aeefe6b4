/*
 * Scalar helpers that largely build on each other: PingPong uses Repeat, and the angle functions
 * use DeltaAngle to find the short way before they step, blend or damp. Damping is passed on to
 * the vector version, so both follow the same spring.
 */
#include "engine/math/Math.h"

#include "engine/math/Vector.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>

namespace Engine::Math {

double Round(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // From 1e16 on a double has no fraction left to round, so it is returned as it is, like
    // infinity and NaN.
    return std::abs(value) < 1e16 ? Round(value * scale) / scale : value;
}

bool Approximately(float a, float b)
{
    // The tolerance grows with the values; the tiny EPSILON term makes two zeros pass the strict
    // comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), EPSILON * 8);
}

float Repeat(float value, float length)
{
    // Flooring wraps negative values upward: Repeat(-30, 360) is 330. The clamp catches rounding
    // that lands just outside the range.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length)
{
    // PingPong(5, 3) repeats 5 within 6, is 2 away from 3, and gives 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta)
{
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float DeltaAngle(float current, float target)
{
    // From 10 to 350 the difference is 340, which becomes -20.
    const float delta = Repeat(target - current, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float a, float b, float t)
{
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    // The result is not brought back into one turn: from 350 towards 10 by 15 gives 365.
    return std::abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    Vector3 along{velocity};
    const float result =
        Engine::SmoothDamp(Vector3{current}, Vector3{target}, along, smoothTime, maxSpeed, deltaTime).x;
    velocity = along.x;
    return result;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

float PerlinNoise(float x, float y)
{
    return Clamp01(glm::perlin(glm::vec2(x, y)) / 2 + 0.5f);
}

} // namespace Engine::Math
