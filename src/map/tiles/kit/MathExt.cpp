/*
 * Solves line and plane problems in closed form and shapes values for easing, without keeping any
 * state. The larger functions build on the smaller ones: projecting onto a segment projects onto
 * its line and then asks which side the result fell on, and the plane through three points comes
 * from the closest points of two medians. The intersection tests clear their output point before
 * checking anything, so an early return leaves it zero. Several functions take a direction or
 * normal as it is and are exact only when it has unit length.
 */
#include "map/tiles/kit/MathExt.h"

namespace VeltrixLabs::Client::MathExt {

namespace {

constexpr float PARALLEL_PLANES_TOLERANCE = 0.006f;
constexpr float COPLANAR_TOLERANCE = 0.00001f;

} // namespace

bool PlanePlaneIntersection(Vector3& linePoint, Vector3& lineVec, Vector3 plane1Normal, Vector3 plane1Position,
                            Vector3 plane2Normal, Vector3 plane2Position)
{
    linePoint = {};
    lineVec = Cross(plane1Normal, plane2Normal);
    const Vector3 towardsLine = Cross(plane2Normal, lineVec);
    const float denominator = Dot(plane1Normal, towardsLine);
    // The denominator equals the squared length of lineVec, which for unit normals is the squared
    // sine of the angle between the planes. The tolerance of 0.006 therefore rejects planes less
    // than about 4.4 degrees apart. The negated test also rejects a result that is not a number.
    // lineVec keeps the cross product even then.
    if (!(std::abs(denominator) > PARALLEL_PLANES_TOLERANCE))
        return false;
    // Starts at the second plane's point and moves within that plane, at right angles to the line,
    // until it meets the first plane.
    linePoint = plane2Position + towardsLine * (Dot(plane1Normal, plane1Position - plane2Position) / denominator);
    return true;
}

bool LinePlaneIntersection(Vector3& intersection, Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                           Vector3 planePoint)
{
    intersection = {};
    const float denominator = Dot(lineVec, planeNormal);
    if (denominator == 0)
        return false;
    // The distance may be negative, which steps backwards along the line, so planes behind
    // linePoint are hit too.
    intersection = linePoint + SetVectorLength(lineVec, Dot(planePoint - linePoint, planeNormal) / denominator);
    return true;
}

bool LineLineIntersection(Vector3& intersection, Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                          Vector3 lineVec2)
{
    intersection = {};
    const Vector3 offset = linePoint2 - linePoint1;
    const Vector3 normal = Cross(lineVec1, lineVec2);
    if (std::abs(Dot(offset, normal)) >= COPLANAR_TOLERANCE)
        return false;
    // Parallel lines have a zero normal and divide zero by zero here; the negated range test below
    // turns that into false. For a first line from the origin along (4, 0, 0) and a second through
    // (1, 0, -1) along (0, 0, 1), this gives 4 / 16 = 0.25 and the point (1, 0, 0).
    const float along = Dot(Cross(offset, lineVec2), normal) / normal.LengthSquared();
    if (!(along >= 0 && along <= 1))
        return false;
    intersection = linePoint1 + lineVec1 * along;
    return true;
}

bool ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2, Vector3 linePoint1,
                             Vector3 lineVec1, Vector3 linePoint2, Vector3 lineVec2)
{
    closestPointLine1 = closestPointLine2 = {};
    const float a = Dot(lineVec1, lineVec1);
    const float b = Dot(lineVec1, lineVec2);
    const float e = Dot(lineVec2, lineVec2);
    // Zero when the lines are parallel or either vector has no length. The factors below are not
    // limited, so the points may lie beyond the given vectors.
    const float determinant = a * e - b * b;
    if (determinant == 0)
        return false;

    const float c = Dot(lineVec1, linePoint1 - linePoint2);
    const float f = Dot(lineVec2, linePoint1 - linePoint2);
    closestPointLine1 = linePoint1 + lineVec1 * ((b * f - c * e) * (1 / determinant));
    closestPointLine2 = linePoint2 + lineVec2 * ((a * f - c * b) * (1 / determinant));
    return true;
}

Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point)
{
    return linePoint + lineVec * Dot(point - linePoint, lineVec);
}

Vector3 ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point)
{
    const Vector3 projected = ProjectPointOnLine(linePoint1, (linePoint2 - linePoint1).Normalized(), point);
    // The order must match the codes 0, 1 and 2 of PointOnWhichSideOfLineSegment. If both ends
    // coincide, its dot product is not positive, so code 1 picks linePoint1 whatever the
    // projection gave.
    const Vector3 bySide[] = {projected, linePoint1, linePoint2};
    return bySide[PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)];
}

int PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point)
{
    const Vector3 line = linePoint2 - linePoint1;
    const Vector3 toPoint = point - linePoint1;
    if (!(Dot(toPoint, line) > 0))
        return 1;
    return toPoint.Length() <= line.Length() ? 0 : 2;
}

Vector3 NearestPoint(Vector3 lineStart, Vector3 lineEnd, Vector3 point)
{
    const Vector3 direction = (lineEnd - lineStart).Normalized();
    // A line of no length has no direction, and dividing by it gave no point at all; its start is nearest.
    if (direction == Vector3::Zero())
        return lineStart;
    return lineStart + direction * (Dot(point - lineStart, direction) / Dot(direction, direction));
}

Vector3 NearestPointStrict(Vector3 lineStart, Vector3 lineEnd, Vector3 point)
{
    const Vector3 direction = (lineEnd - lineStart).Normalized();
    // A line of no length has no direction, and dividing by it gave no point at all; its start is nearest.
    if (direction == Vector3::Zero())
        return lineStart;
    const float along = Dot(point - lineStart, direction) / Dot(direction, direction);
    // On a segment from 0 to 10 along x, a point at x = 14 is clamped to 10 and one at x = -3 to
    // 0.
    return lineStart + direction * Math::Clamp(along, 0, Distance(lineStart, lineEnd));
}

Vector3 ProjectPointOnPlane(Vector3 planeNormal, Vector3 planePoint, Vector3 point)
{
    // The signed distance grows with the length of planeNormal, so the normal must have unit
    // length for the result to land on the plane.
    return point - SetVectorLength(planeNormal, SignedDistancePlanePoint(planeNormal, planePoint, point));
}

float SignedDistancePlanePoint(Vector3 planeNormal, Vector3 planePoint, Vector3 point)
{
    return Dot(planeNormal, point - planePoint);
}

Vector3 ProjectVectorOnPlane(Vector3 planeNormal, Vector3 vector)
{
    return vector - planeNormal * Dot(planeNormal, vector);
}

void PlaneFrom3Points(Vector3& planeNormal, Vector3& planePoint, Vector3 pointA, Vector3 pointB, Vector3 pointC)
{
    planeNormal = Cross(pointB - pointA, pointC - pointA).Normalized();
    const Vector3 middleAB = pointA + (pointB - pointA) * 0.5f;
    const Vector3 middleAC = pointA + (pointC - pointA) * 0.5f;
    Vector3 onSecondMedian;
    // Two medians of a triangle cross at its centroid, so either closest point would do and the
    // second is dropped.
    ClosestPointsOnTwoLines(planePoint, onSecondMedian, middleAB, pointC - middleAB, middleAC, pointB - middleAC);
}

Vector3 SetVectorLength(Vector3 vector, float size)
{
    return vector.Normalized() * size;
}

float Hermite(float start, float end, float value)
{
    return Math::Lerp(start, end, value * value * (3 - 2 * value));
}

float Sinerp(float start, float end, float value)
{
    return Math::Lerp(start, end, std::sin(value * Math::PI * 0.5f));
}

float Coserp(float start, float end, float value)
{
    return Math::Lerp(start, end, 1 - std::cos(value * Math::PI * 0.5f));
}

float Berp(float start, float end, float value)
{
    // Clamping comes first because a value above 1 would raise a negative base to the power 2.2.
    // At 1 the swing is multiplied by 0, so the curve ends exactly on its target.
    const float v = Math::Clamp01(value);
    const float swing = std::sin(v * Math::PI * (2.5f * v * v * v + 0.2f));
    return Math::LerpUnclamped(start, end, (v + swing * std::pow(1 - v, 2.2f)) * (1.2f * (1 - v) + 1));
}

float SmoothStep(float x, float min, float max)
{
    const float u = (Math::Clamp(x, min, max) - min) / (max - min);
    return 3 * u * u - 2 * u * u * u;
}

float Lerp(float start, float end, float value)
{
    return (1 - value) * start + value * end;
}

float Bounce(float x)
{
    return std::abs(std::sin(6.28f * (x + 1) * (x + 1)) * (1 - x));
}

float Clerp(float start, float end, float value)
{
    // From 350 to 10 the difference is -340, so the way is 360 - 350 + 10 = 20 degrees upwards and
    // the middle is 360. The result is not wrapped back into one turn.
    if (end - start < -180)
        return start + (360 - start + end) * value;
    if (end - start > 180)
        return start - (360 - end + start) * value;
    return start + (end - start) * value;
}

bool Approx(float val, float about, float range)
{
    return std::abs(val - about) < range;
}

bool Approx(Vector3 val, Vector3 about, float range)
{
    return (val - about).LengthSquared() < range * range;
}

Rect BoundingBoxOfPoints(std::span<const Vector2> points, float buffer)
{
    // The bounds start inside out so that the first point sets both. An empty span leaves them
    // that way, so callers need at least one point.
    Vector2 min{Math::INFINITE, Math::INFINITE};
    Vector2 max = -min;
    for (const Vector2 point : points) {
        min = Min(min, point);
        max = Max(max, point);
    }
    // The size grows by twice the buffer because the corner has already moved out by one: x from 2
    // to 5 with a buffer of 1 gives a start of 1 and a width of 5.
    return {min.x - buffer, min.y - buffer, max.x - min.x + 2 * buffer, max.y - min.y + 2 * buffer};
}

} // namespace VeltrixLabs::Client::MathExt
