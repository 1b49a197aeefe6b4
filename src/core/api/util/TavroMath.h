#pragma once

#include "engine/math/Vector.h"

namespace Tavro {

namespace TavroMath {

/// Clockwise, 0 to 360 degrees, with y up; 0 when either vector is zero.
float Angle(Vector2 from, Vector2 to);
/// The signed angle between the directions as seen along the axis.
float AngleAroundAxis(Vector3 dirA, Vector3 dirB, Vector3 axis);
/// The circle through three points. False, with zeros, if they are on one line or two neighbours share their x.
bool TrySolveCircle2(Vector2 p0, Vector2 p1, Vector2 p2, float& radius, Vector2& center);

constexpr float Cross(Vector2 lhs, Vector2 rhs)
{
    return lhs.x * rhs.y - lhs.y * rhs.x;
}

constexpr float SquareValue(float value)
{
    return value * value;
}

} // namespace TavroMath

namespace Vector3Extensions {

/// A random point within `wallRadius` of a level ring around the position.
Vector3 GetRandomPositionInTorus(Vector3 position, float ringRadius, float wallRadius);

} // namespace Vector3Extensions

} // namespace Tavro
