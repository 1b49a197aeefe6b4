/*
 * Works out angles, projections, limits and smooth motion for vectors. The Vector2 overloads lift
 * their arguments into the plane z = 0, call the Vector3 version and drop z from a vector result,
 * so a formula is written once. No state is kept here: SmoothDamp hands its velocity back to the
 * caller.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quaternion.h"

#include <algorithm>

namespace Engine {

float Angle(Vector2 from, Vector2 to)
{
    return Angle(Vector3::FromXY(from), Vector3::FromXY(to));
}

float Angle(Vector3 from, Vector3 to)
{
    if (from.Length() * to.Length() < 1e-15f)
        return 0;
    // Both arguments grow with the product of the lengths, so neither vector need be normalized:
    // (1, 0, 0) to (0, 2, 0) is atan2(2, 0), 90 degrees. Unlike acos, this stays accurate near 0
    // and 180.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * Math::RAD_TO_DEG;
}

float SignedAngle(Vector2 from, Vector2 to)
{
    return SignedAngle(Vector3::FromXY(from), Vector3::FromXY(to), Vector3::Forward());
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Project(Vector3 vector, Vector3 onto)
{
    return onto.LengthSquared() == 0 ? Vector3{} : onto * (Dot(vector, onto) / onto.LengthSquared());
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal)
{
    return vector - Project(vector, normal);
}

Vector3 Reflect(Vector3 direction, Vector3 normal)
{
    return direction - normal * (2 * Dot(direction, normal));
}

Vector2 ClampLength(Vector2 vector, float maxLength)
{
    return ClampLength(Vector3::FromXY(vector), maxLength).XY();
}

Vector3 ClampLength(Vector3 vector, float maxLength)
{
    // A zero vector is never longer than the limit, so the division doesn't meet length 0.
    return vector.LengthSquared() > maxLength * maxLength ? vector / vector.Length() * maxLength : vector;
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance)
{
    return MoveTowards(Vector3::FromXY(current), Vector3::FromXY(target), maxDistance).XY();
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    const float distance = Distance(current, target);
    // The zero test keeps a negative maxDistance, which moves away from the target, from dividing
    // by 0.
    return distance == 0 || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

Vector3 Slerp(Vector3 a, Vector3 b, float t)
{
    // A zero vector has no direction to turn from or to.
    if (Approximately(a, Vector3{}) || Approximately(b, Vector3{}))
        return Lerp(a, b, t);
    const Quaternion turn = Slerp(Quaternion{}, Quaternion::FromToRotation(a, b), t);
    return turn * a.Normalized() * Math::Lerp(a.Length(), b.Length(), t);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime)
{
    Vector3 inSpace = Vector3::FromXY(velocity);
    const Vector3 result =
        SmoothDamp(Vector3::FromXY(current), Vector3::FromXY(target), inSpace, smoothTime, maxSpeed, deltaTime);
    velocity = inSpace.XY();
    return result.XY();
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime)
{
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limiting the offset brings the goal nearer: from 0 to 10 with smoothTime 0.5 and maxSpeed 4,
    // the spring pulls towards 2.
    const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + offset * stiffness) * deltaTime;
    const Vector3 result = current - offset + (offset + drift) * decay;
    // A positive product means the step went past the target; the motion then ends there at rest.
    if (Dot(target - current, result - target) > 0) {
        velocity = {};
        return target;
    }
    velocity = (velocity - drift * stiffness) * decay;
    return result;
}

} // namespace Engine
