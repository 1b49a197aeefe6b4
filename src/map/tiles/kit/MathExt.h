#pragma once

#include "engine/math/Rect.h"
#include "map/tiles/kit/Namespace.h"

#include <ranges>
#include <span>

/// Lines, planes and easing curves. A function that returns false leaves its output points zero.
namespace VeltrixLabs::Client::MathExt {

bool PlanePlaneIntersection(Vector3& linePoint, Vector3& lineVec, Vector3 plane1Normal, Vector3 plane1Position,
                            Vector3 plane2Normal, Vector3 plane2Position);
/// `lineVec` has unit length.
bool LinePlaneIntersection(Vector3& intersection, Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                           Vector3 planePoint);
/// The first line counts only for the length of `lineVec1`.
bool LineLineIntersection(Vector3& intersection, Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                          Vector3 lineVec2);
bool ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2, Vector3 linePoint1,
                             Vector3 lineVec1, Vector3 linePoint2, Vector3 lineVec2);

/// `lineVec` has unit length.
Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point);
Vector3 ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
/// For a point on the line: 0 within the segment, 1 at or before its start, 2 beyond its end.
int PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
Vector3 NearestPoint(Vector3 lineStart, Vector3 lineEnd, Vector3 point);
/// Stays between the two ends.
Vector3 NearestPointStrict(Vector3 lineStart, Vector3 lineEnd, Vector3 point);

Vector3 ProjectPointOnPlane(Vector3 planeNormal, Vector3 planePoint, Vector3 point);
float SignedDistancePlanePoint(Vector3 planeNormal, Vector3 planePoint, Vector3 point);
Vector3 ProjectVectorOnPlane(Vector3 planeNormal, Vector3 vector);
/// `planePoint` is the triangle's centroid.
void PlaneFrom3Points(Vector3& planeNormal, Vector3& planePoint, Vector3 pointA, Vector3 pointB, Vector3 pointC);
Vector3 SetVectorLength(Vector3 vector, float size);

float Hermite(float start, float end, float value);
float Sinerp(float start, float end, float value);
float Coserp(float start, float end, float value);
/// Overshoots, and springs back to `end`.
float Berp(float start, float end, float value);
float SmoothStep(float x, float min, float max);
/// Not clamped.
float Lerp(float start, float end, float value);
float Bounce(float x);
/// Between two angles in degrees, the short way round.
float Clerp(float start, float end, float value);

bool Approx(float val, float about, float range);
bool Approx(Vector3 val, Vector3 about, float range);
Rect BoundingBoxOfPoints(std::span<const Vector2> points, float buffer);

/// Of floats or vectors; not a number when there are none.
template <std::ranges::range Values>
auto Average(const Values& values)
{
    std::ranges::range_value_t<Values> sum{};
    float count = 0;
    for (const auto& value : values) {
        sum += value;
        ++count;
    }
    return sum / count;
}

} // namespace VeltrixLabs::Client::MathExt
