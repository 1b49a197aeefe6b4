/*
 * Measures angles, finds the circle through three points and picks random points around a ring.
 */
#include "core/api/util/TavroMath.h"

#include "engine/base/Random.h"
#include "engine/runtime/Runtime.h"

namespace Tavro {

float TavroMath::Angle(Vector2 from, Vector2 to)
{
    const float lengths = std::sqrt(from.LengthSquared() * to.LengthSquared());
    if (lengths < 1e-15f)
        return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
    const float angle = std::acos(Math::Clamp(Dot(from, to) / lengths, -1, 1)) * 57.29578f;
    // A positive cross product means a counter-clockwise turn: (0, 1) lies 90 degrees that way
    // from (1, 0), so 270 is returned.
    return Cross(from, to) > 0 ? 360 - angle : angle;
}

float TavroMath::AngleAroundAxis(Vector3 dirA, Vector3 dirB, Vector3 axis)
{
    return Engine::SignedAngle(ProjectOnPlane(dirA, axis), ProjectOnPlane(dirB, axis), axis);
}

bool TavroMath::TrySolveCircle2(Vector2 p0, Vector2 p1, Vector2 p2, float& radius, Vector2& center)
{
    radius = 0;
    center = {};
    if (p1.x == p0.x || p2.x == p1.x)
        return false;
    const float ma = (p1.y - p0.y) / (p1.x - p0.x);
    const float mb = (p2.y - p1.y) / (p2.x - p1.x);
    // Equal slopes through the shared p1 put the points on one line and would make the divisor
    // below zero.
    if (ma == mb)
        return false;

    // For (0, 0), (1, 1), (2, 0) the slopes are 1 and -1, so x is 4 / 4 = 1, y is 0.5 - 0.5 / 1 =
    // 0 and the radius is 1.
    const float x = (ma * (p1.x + p2.x) + (p2.y - p0.y) * ma * mb - (p0.x + p1.x) * mb) / (2 * (ma - mb));
    // The centre lies on the bisector of either chord; that of a level chord does not give its y.
    const Vector2 middle = (p1 + (ma != 0 ? p0 : p2)) / 2;
    const Vector2 solved{x, middle.y - (x - middle.x) / (ma != 0 ? ma : mb)};
    const float distance = Distance(solved, p1);
    if (!std::isfinite(distance))
        return false;

    radius = distance;
    center = solved;
    return true;
}

Vector3 Vector3Extensions::GetRandomPositionInTorus(Vector3 position, float ringRadius, float wallRadius)
{
    const float angle = SharedRandom().Range(0.f, 2 * Math::PI);
    const Vector3 onRing{std::sin(angle) * ringRadius, 0, std::cos(angle) * ringRadius};
    return position + onRing + SharedRandom().InsideUnitSphere() * wallRadius;
}

} // namespace Tavro
