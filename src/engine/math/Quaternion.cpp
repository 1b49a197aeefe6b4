/*
 * Builds, converts and blends rotations, with GLM working in radians behind an interface in
 * degrees. Builders fall back on one another: LookRotation turns to FromToRotation when up is of
 * no use, and that ends in AngleAxis, which gives the identity for a zero axis. A quaternion and
 * its negation are the same rotation, so Angle, Approximately and the blends treat them alike,
 * while operator== does not.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

glm::quat ToGlm(Quaternion q)
{
    // This constructor is given w first, whereas Quaternion lists it last.
    return {q.w, q.x, q.y, q.z};
}

glm::vec3 ToGlm(Vector3 v)
{
    return {v.x, v.y, v.z};
}

Quaternion FromGlm(glm::quat q)
{
    return {q.x, q.y, q.z, q.w};
}

float ToPositiveDegrees(double radians)
{
    // An angle of -90 reads as 270.
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // Rounding noise just below zero must not read as a whole turn.
    return degrees < -1e-4f ? degrees + 360 : degrees > 0 ? degrees : 0;
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z)
{
    return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) * AngleAxis(z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis)
{
    if (axis.LengthSquared() == 0)
        return {};
    return FromGlm(glm::angleAxis(angle * Math::DEG_TO_RAD, ToGlm(axis / axis.Length())));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    forward = forward.Normalized();
    const Vector3 right = Cross(up.Normalized(), forward).Normalized();
    // There is no right vector when forward is zero or parallel to up. The shortest turn from the
    // default forward then decides the roll.
    if (right == Vector3::Zero())
        return FromToRotation(Vector3::Forward(), forward);
    // The second cross product rebuilds up at a right angle to forward, so the up passed in need
    // only point roughly the right way.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    from = from.Normalized();
    to = to.Normalized();
    const Vector3 axis = Cross(from, to);
    // The cross product vanishes for equal and for opposite directions, and the dot product tells
    // them apart. Equal ones may pass a zero axis on, which gives the identity.
    if (axis.LengthSquared() > 1e-12f || Dot(from, to) >= 0)
        return AngleAxis(Angle(from, to), axis);
    // Opposite directions allow a half turn about any perpendicular axis. Up serves unless from
    // nearly lies along it: for (0, 1, 0), Right is projected instead and gives (1, 0, 0).
    return AngleAxis(180, ProjectOnPlane(std::abs(from.y) < 0.9f ? Vector3::Up() : Vector3::Right(), from));
}

Vector3 Quaternion::ToEuler() const
{
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // The horizontal length of the turned forward axis, which is the cosine of the pitch. Near 0,
    // yaw can no longer be read from that axis.
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = ToPositiveDegrees(std::atan2(-m[2].y, level));
    // Straight up or down, yaw and roll share an axis; yaw takes it all.
    if (level < 1e-5)
        return {pitch, ToPositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(m[2].x, m[2].z)), ToPositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const
{
    const Vector3 part{x, y, z};
    // The length and w are the sine and cosine of half the angle, so a negative w gives an angle
    // above 180. Without a turn the axis is arbitrary, and Right is chosen.
    angle = 2 * std::atan2(part.Length(), w) * Math::RAD_TO_DEG;
    axis = part.Length() > 0 ? part / part.Length() : Vector3::Right();
}

Quaternion Quaternion::Normalized() const
{
    return FromGlm(glm::normalize(ToGlm(*this)));
}

float Dot(Quaternion a, Quaternion b)
{
    return glm::dot(ToGlm(a), ToGlm(b));
}

float Angle(Quaternion a, Quaternion b)
{
    if (a == b)
        return 0;
    const Quaternion turn = a.Inverse() * b;
    // Dropping the sign of w takes the shorter way round: a turn of 270 degrees gives 90, and the
    // result stays within 0 to 180.
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * Math::RAD_TO_DEG;
}

bool Approximately(Quaternion a, Quaternion b)
{
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // accepts about 0.16 degrees.
    return std::abs(Dot(a, b)) > 1 - 1e-6f;
}

Quaternion Lerp(Quaternion a, Quaternion b, float t)
{
    t = Math::Clamp01(t);
    // Negating b when the dot product is negative blends along the shorter way. A straight blend
    // shortens the quaternion, hence the normalizing.
    return FromGlm(ToGlm(a) * (1 - t) + ToGlm(b) * (t * Math::Sign(Dot(a, b)))).Normalized();
}

Quaternion Slerp(Quaternion a, Quaternion b, float t)
{
    return SlerpUnclamped(a, b, Math::Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), t)).Normalized();
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3. The test for 0 keeps a negative maxDegrees
    // from dividing by zero.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

} // namespace Engine
