/*
 * Builds planes, grows boxes and casts rays against both. A cast gives a distance that fits
 * Ray::GetPoint, or nothing on a miss.
 */
#include "engine/math/Geometry.h"

#include <algorithm>

namespace Engine {

Plane Plane::FromNormalAndPoint(Vector3 normal, Vector3 point)
{
    normal = normal.Normalized();
    // Normal (0, 2, 0) and point (5, 3, 0) give normal (0, 1, 0) and distance -3.
    return {normal, -Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const
{
    // A ray parallel to the plane divides by zero; the infinity or NaN is rejected below.
    const float along = -DistanceTo(ray.origin) / Dot(ray.direction, normal);
    return std::isfinite(along) && along > 0 ? std::optional(along) : std::nullopt;
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromMinMax(Engine::Min(Min(), other.Min()), Engine::Max(Max(), other.Max()));
}

std::optional<float> Bounds::Raycast(const Ray& ray) const
{
    const Vector3 low = Min() - ray.origin;
    const Vector3 high = Max() - ray.origin;
    // Starting at 0 leaves out what is behind the origin: a box wholly behind makes leave
    // negative, below enter.
    float enter = 0;
    float leave = Math::INFINITE;
    for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
        const float speed = ray.direction.*axis;
        if (speed != 0) {
            // A negative speed swaps the near and far faces, so min and max sort them. The ray is
            // inside the box only while it is between the faces of every axis.
            enter = std::max(enter, std::min(low.*axis / speed, high.*axis / speed));
            leave = std::min(leave, std::max(low.*axis / speed, high.*axis / speed));
        } else if (low.*axis > 0 || high.*axis < 0) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace Engine
