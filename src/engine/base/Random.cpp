/*
 * Derives random numbers from one 64-bit state that each draw moves on, so a result depends on the
 * seed and on the draws made before it. Floats take the top bits of a draw, and the shapes and
 * rotations are built from such floats. Nothing here locks the state.
 */
#include "engine/base/Random.h"

namespace Engine {

// SplitMix64. The standard library's distributions differ between its versions, so they are not used.
uint64_t Random::NextUInt64()
{
    uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

void Random::Fill(std::span<uint8_t> bytes)
{
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(NextUInt64());
}

double Random::NextDouble()
{
    return static_cast<double>(NextUInt64() >> 11) * 0x1p-53;
}

float Random::Value()
{
    // A float holds 24 bits exactly; with more, the result could round up to 1.
    return static_cast<float>(NextUInt64() >> 40) * 0x1p-24f;
}

int Random::Range(int start, int end)
{
    // In 64 bits, since the distance can exceed an int. Range(5, 2) has a span of -3, so 0 to 2 is
    // subtracted, giving 5, 4 or 3.
    const int64_t span = int64_t{end} - start;
    return span == 0 ? start
                     : static_cast<int>(start + static_cast<int64_t>(NextUInt64() >> 1) % span * (span < 0 ? -1 : 1));
}

// One of 2^24 evenly spaced steps from `min` to `max`, both ends among them.
float Random::Range(float min, float max)
{
    constexpr float LAST_STEP = 0xFFFFFF;
    const float share = static_cast<float>(NextUInt64() >> 40) / LAST_STEP;
    return share == 1 ? max : Math::LerpUnclamped(min, max, share);
}

Vector2 Random::InsideUnitCircle()
{
    const float angle = Value() * 2 * Math::PI;
    // The root spreads the points evenly by area: a value of 0.25 gives radius 0.5, and that
    // circle holds a quarter of the area.
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vector3 Random::InsideUnitSphere()
{
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere()
{
    const float height = Range(-1.f, 1.f);
    const float angle = Value() * 2 * Math::PI;
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quaternion Random::Rotation()
{
    const Quaternion facing = Quaternion::LookRotation(OnUnitSphere());
    return facing * Quaternion::AngleAxis(Value() * 360, Vector3::Forward());
}

} // namespace Engine
