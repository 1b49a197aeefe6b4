#pragma once

#include "engine/math/Vector.h"
#include "map/tiles/kit/Namespace.h"

#include <span>
#include <vector>

/// Ear clipping in the horizontal plane.
namespace VeltrixLabs::Client::Triangulator {

/// Lays `points` flat in place. An outline that crosses itself gives the triangles found until it got stuck.
std::vector<int32_t> Triangulate(std::span<Vector3> points, Vector3 normalHint = Vector3::Up());

void ProjectPointsToXZ(std::span<Vector3> points, Vector3 normalHint);
/// Positive when the outline runs from +x towards +z.
float Area(std::span<const Vector3> points);
bool InsideTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 point);

} // namespace VeltrixLabs::Client::Triangulator
