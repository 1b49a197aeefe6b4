/*
 * Picks a random point in a box, one draw per axis.
 */
#pragma once

#include "engine/base/Random.h"
#include "engine/math/Geometry.h"
#include "engine/runtime/Runtime.h"

namespace Tavro::BoundsExtensions {

inline Vector3 GetRandomPoint(const Bounds& box)
{
    Random& random = SharedRandom();
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    // The braces fix the order of the draws as x, y, z.
    return {random.Range(min.x, max.x), random.Range(min.y, max.y), random.Range(min.z, max.z)};
}

} // namespace Tavro::BoundsExtensions
