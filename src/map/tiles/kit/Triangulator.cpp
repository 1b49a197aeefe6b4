/*
 * Cuts a flat outline into triangles by clipping one ear at a time. The points are flattened
 * first, then an index list is put into positive order, and corners that Snip accepts leave the
 * list until two remain. Returned indices refer to the caller's order of points, as only the index
 * list is reversed.
 */
#include "map/tiles/kit/Triangulator.h"

#include "engine/math/Quaternion.h"
#include "map/tiles/kit/MathExt.h"

#include <algorithm>
#include <numeric>

namespace VeltrixLabs::Client::Triangulator {

namespace {

/// Positive when `point` is left of the line.
float Side(Vector3 from, Vector3 to, Vector3 point)
{
    return (to.x - from.x) * (point.z - from.z) - (to.z - from.z) * (point.x - from.x);
}

/// Whether the corner at position `v` of the remaining outline is an ear.
bool Snip(std::span<const Vector3> points, std::span<const int32_t> corners, size_t u, size_t v, size_t w)
{
    const Vector3 a = points[corners[u]];
    const Vector3 b = points[corners[v]];
    const Vector3 c = points[corners[w]];
    // Rejects corners that bend inwards or are nearly straight; this relies on the outline running
    // in positive order.
    if (Side(a, b, c) < Math::EPSILON)
        return false;
    for (size_t other = 0; other < corners.size(); ++other) {
        if (other != u && other != v && other != w && InsideTriangle(a, b, c, points[corners[other]]))
            return false;
    }
    return true;
}

} // namespace

std::vector<int32_t> Triangulate(std::span<Vector3> points, Vector3 normalHint)
{
    ProjectPointsToXZ(points, normalHint);
    if (points.size() < 3)
        return {};

    std::vector<int32_t> corners(points.size());
    std::iota(corners.begin(), corners.end(), 0);
    if (!(Area(points) > 0))
        std::ranges::reverse(corners);

    const auto wrap = [&](size_t position) { return position < corners.size() ? position : 0; };
    std::vector<int32_t> triangles;
    // Two full rounds without finding an ear mean that the outline is stuck. Each cut starts the
    // count afresh for the shorter outline.
    size_t triesLeft = 2 * corners.size();
    for (size_t v = corners.size() - 1; corners.size() > 2;) {
        if (triesLeft-- == 0)
            return triangles;
        const size_t u = wrap(v);
        v = wrap(u + 1);
        const size_t w = wrap(v + 1);
        // v has already moved on, so the next pass tries the following corner.
        if (!Snip(points, corners, u, v, w))
            continue;
        triangles.insert(triangles.end(), {corners[u], corners[v], corners[w]});
        corners.erase(corners.begin() + std::ptrdiff_t(v));
        triesLeft = 2 * corners.size();
    }
    // Reversing the whole list also flips each triangle, so a, b, c becomes c, b, a and winds
    // against the positive outline.
    std::ranges::reverse(triangles);
    return triangles;
}

void ProjectPointsToXZ(std::span<Vector3> points, Vector3 normalHint)
{
    const Quaternion flatten = Quaternion::FromToRotation(normalHint, Vector3::Up());
    for (Vector3& point : points)
        point = flatten * MathExt::ProjectPointOnPlane(normalHint, Vector3::Zero(), point);
}

float Area(std::span<const Vector3> points)
{
    float sum = 0;
    for (size_t i = 0, previous = points.size() - 1; i < points.size(); previous = i++)
        sum += points[previous].x * points[i].z - points[i].x * points[previous].z;
    return sum * 0.5f;
}

bool InsideTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 point)
{
    return Side(b, c, point) >= 0 && Side(c, a, point) >= 0 && Side(a, b, point) >= 0;
}

} // namespace VeltrixLabs::Client::Triangulator
