/*
 * Builds chains of cubic segments from plain points and samples or fills them. The
 * ConstructSmoothSpline overloads derive handles from each point's neighbours, then hand the
 * control points to the constructor, which goes through UpdateControlPoints and its minimum of
 * two. The samplers rely on that minimum and do not check it again. Triangulate samples a closed
 * curve into an outline and passes it to Triangulator.
 */
#include "map/tiles/kit/Bezier.h"

#include "engine/base/Error.h"
#include "map/tiles/kit/Triangulator.h"

namespace VeltrixLabs::Client {

namespace {

constexpr float CLOSED_DISTANCE_SQUARED = 0.0001f;

/// Handles parallel to the chord from neighbour to neighbour, each a third of the way to its own.
std::vector<Bezier::ControlPoint> SmoothControlPoints(Bezier::Points points, int startIndex, int count, bool closed)
{
    std::vector<Bezier::ControlPoint> controlPoints;
    // Comparing the difference avoids adding startIndex and count, which could overflow an int.
    for (int i = startIndex; i - startIndex < count; ++i) {
        const Vector3 point = At(points, i);
        const Vector3 previous = Bezier::LastPoint(points, i, startIndex, count, closed);
        const Vector3 next = Bezier::NextPoint(points, i, startIndex, count, closed);
        // For neighbours at x = 0 and x = 9 around a point at x = 3, the handles land at 2 and 5.
        // At an open end the missing neighbour is the point itself, so that handle collapses onto
        // it.
        const Vector3 along = ((next - previous) * 0.5f).Normalized();
        controlPoints.emplace_back(point, point - along * Distance(point, previous) / 3,
                                   point + along * Distance(point, next) / 3);
    }
    return controlPoints;
}

} // namespace

Bezier::ControlPoint::ControlPoint(Vector3 point)
    : ControlPoint(point, point, point)
{
}

Bezier::ControlPoint::ControlPoint(Vector3 point, Vector3 tangent)
    : ControlPoint(point, tangent, point + (point - tangent))
{
}

Bezier::ControlPoint::ControlPoint(Vector3 point, Vector3 inTangent, Vector3 outTangent)
    : Point(point)
    , InTangent(inTangent)
    , OutTangent(outTangent)
{
}

Bezier::Bezier(std::vector<ControlPoint> controlPoints)
{
    UpdateControlPoints(std::move(controlPoints));
}

Bezier Bezier::ConstructSmoothSpline(Points points, int startIndex, int count, bool closed)
{
    auto controlPoints = SmoothControlPoints(points, startIndex, count, closed);
    // Handles are computed before this overwrite, so the replaced point still shapes those of its
    // neighbours. Copying the whole control point makes both ends share handles as well as
    // position.
    if (closed && !controlPoints.empty())
        controlPoints.back() = controlPoints.front();
    return Bezier(std::move(controlPoints));
}

Bezier Bezier::ConstructSmoothSpline(Points points, bool closed)
{
    auto controlPoints = SmoothControlPoints(points, 0, static_cast<int>(points.size()), closed);
    // The guard keeps front() off an empty vector; the constructor then throws for the empty list.
    if (closed && !controlPoints.empty())
        controlPoints.push_back(controlPoints.front());
    return Bezier(std::move(controlPoints));
}

Bezier Bezier::Circle(float radius)
{
    // Four points become five control points, hence four quarter arcs. Handles a third of the
    // chord long make this an approximation: midway between two points the curve lies at about
    // 0.957 of the radius.
    const Vector3 points[] = {{-radius, 0, 0}, {0, 0, -radius}, {radius, 0, 0}, {0, 0, radius}};
    return ConstructSmoothSpline(points, true);
}

Vector3 Bezier::NextPoint(Points points, int currentIdx, int startIndex, int count, bool closed)
{
    if (currentIdx - startIndex + 1 < count)
        return At(points, currentIdx + 1);
    return At(points, closed ? startIndex : currentIdx);
}

Vector3 Bezier::LastPoint(Points points, int currentIdx, int startIndex, int count, bool closed)
{
    if (currentIdx > startIndex)
        return At(points, currentIdx - 1);
    return At(points, closed ? int64_t{startIndex} + count - 1 : currentIdx);
}

void Bezier::UpdateControlPoints(std::vector<ControlPoint> controlPoints)
{
    if (controlPoints.size() < 2)
        throw ArgumentError("A Bezier requires at least 2 controlPoints");
    m_controlPoints = std::move(controlPoints);
}

Vector3 Bezier::PositionSample(float t)
{
    // With five control points there are four segments: t = 0.6 gives position 2.4, so segment 2
    // at f = 0.4.
    const float position = Math::Clamp01(t) * float(ControlPointCount() - 1);
    const int segment = Math::FloorToInt(position);
    const float f = position - float(segment);
    const ControlPoint& from = m_controlPoints[segment];
    // At t = 1 the segment is the last index and f is 0, so returning here also keeps segment + 1
    // within the list.
    if (f <= 0)
        return from.Point;

    const ControlPoint& to = m_controlPoints[segment + 1];
    const float g = 1 - f;
    return g * g * g * from.Point + 3 * f * g * g * from.OutTangent + 3 * f * f * g * to.InTangent
           + f * f * f * to.Point;
}

Vector3 Bezier::ForwardSample(float t)
{
    const auto outward = [](const ControlPoint& end) { return (end.OutTangent - end.Point).Normalized(); };
    if (t < 0.001f)
        return outward(m_controlPoints.front());
    if (t > 0.999f)
        return outward(m_controlPoints.back());
    // A central difference whose step shrinks as control points are added: five give 0.002.
    // PositionSample clamps a step that passes either end.
    const float delta = 1 / float(ControlPointCount()) * 0.01f;
    return (PositionSample(t + delta) - PositionSample(t - delta)).Normalized();
}

bool Bezier::Closed()
{
    // Compares squared lengths, so the ends may lie up to 0.01 apart. Handles play no part.
    return (m_controlPoints.front().Point - m_controlPoints.back().Point).LengthSquared() < CLOSED_DISTANCE_SQUARED;
}

Bezier::Fill Bezier::Triangulate(uint32_t samples)
{
    Vector3 sum;
    for (const ControlPoint& controlPoint : m_controlPoints)
        sum += controlPoint.Point;
    const Vector3 centre = sum / float(ControlPointCount());
    // The normal is the cross product of the direction at mid-curve and the spoke from the centre
    // to that point, so its side depends on which way the curve runs. For Circle, +z crossed with
    // +x gives +y.
    return Triangulate(samples, Vector3::Zero(), Cross(ForwardSample(0.5f), PositionSample(0.5f) - centre));
}

Bezier::Fill Bezier::Triangulate(uint32_t samples, Vector3 offset, Vector3 norm)
{
    if (!Closed())
        throw InvalidOperationError("Only Closed Beziers can be Triangulated");

    Fill fill{.Normals = std::vector(samples, norm)};
    // Runs backwards from 1 and stops short of 0, which on a closed curve would repeat the first
    // vertex. Four samples fall at 1, 0.75, 0.5 and 0.25.
    float t = 1;
    for (uint32_t i = 0; i < samples; ++i, t -= 1 / float(samples))
        fill.Vertices.push_back(offset + PositionSample(t));

    // The triangulator lays its points flat.
    std::vector<Vector3> outline = fill.Vertices;
    fill.Triangles = Triangulator::Triangulate(outline, norm);
    return fill;
}

} // namespace VeltrixLabs::Client
