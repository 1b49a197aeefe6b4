#pragma once

#include "map/tiles/kit/ISpline.h"

#include <span>
#include <vector>

namespace VeltrixLabs::Client {

/// A chain of cubic segments. Every segment gets the same share of t, whatever its length.
class Bezier final : public ISpline {
public:
    /// A point on the curve, and the absolute positions of its two handles.
    struct ControlPoint {
        explicit ControlPoint(Vector3 point);
        /// The out-handle mirrors `tangent`.
        ControlPoint(Vector3 point, Vector3 tangent);
        ControlPoint(Vector3 point, Vector3 inTangent, Vector3 outTangent);

        Vector3 Point;
        Vector3 InTangent;
        Vector3 OutTangent;
    };

    /// The mesh data of a filled curve.
    struct Fill {
        std::vector<Vector3> Vertices;
        std::vector<Vector3> Normals;
        std::vector<int32_t> Triangles;
    };

    using Points = std::span<const Vector3>;

    explicit Bezier(std::vector<ControlPoint> controlPoints);

    /// When closed, the last of the `count` points gives way to the first.
    static Bezier ConstructSmoothSpline(Points points, int startIndex, int count, bool closed);
    /// When closed, runs through every point and on to the first.
    static Bezier ConstructSmoothSpline(Points points, bool closed);
    static Bezier ConstructSmoothSplineFromPoints(Points points) { return ConstructSmoothSpline(points, false); }
    /// Horizontal, around the origin.
    static Bezier Circle(float radius);

    static Vector3 NextPoint(Points points, int currentIdx, int startIndex, int count, bool closed);
    static Vector3 LastPoint(Points points, int currentIdx, int startIndex, int count, bool closed);

    void UpdateControlPoints(std::vector<ControlPoint> controlPoints);
    int ControlPointCount() const { return static_cast<int>(m_controlPoints.size()); }
    std::span<const ControlPoint> ControlPoints() const { return m_controlPoints; }

    Vector3 PositionSample(float t) override;
    Vector3 ForwardSample(float t) override;
    bool Closed() override;

    Fill Triangulate(uint32_t samples);
    Fill Triangulate(uint32_t samples, Vector3 offset, Vector3 norm);

private:
    std::vector<ControlPoint> m_controlPoints;
};

} // namespace VeltrixLabs::Client
