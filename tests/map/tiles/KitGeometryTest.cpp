/*
 * Checks the geometry helpers with shapes small enough to work out by hand. IsAt compares points
 * within a small tolerance, and CoveredArea turns a triangle list into one signed number, so the
 * fill tests can judge area and facing together without fixing which triangles come out. The tests
 * share no state and can run in any order.
 */
#include "engine/base/Error.h"
#include "map/tiles/kit/Bezier.h"
#include "map/tiles/kit/MathExt.h"
#include "map/tiles/kit/Swizzles.h"
#include "map/tiles/kit/Triangulator.h"
#include "map/tiles/kit/Vector3D.h"

#include <gmock/gmock.h>

namespace VeltrixLabs::Client {
namespace {

// An underscore puts a zero in its place, so {1, 2} read as Y_X gives {2, 0, 1}. A mistake here
// stops the build.
static_assert(Swizzle<"Y_X">(Vector2{1, 2}) == Vector3{2, 0, 1} && Swizzle<"ZX">(Vector3{1, 2, 3}) == Vector2{3, 1});

bool IsAt(Vector3 point, float x, float y, float z)
{
    return MathExt::Approx(point, {x, y, z}, 1e-4f);
}

/// Positive for triangles that face up.
float CoveredArea(std::span<const Vector3> points, std::span<const int32_t> triangles)
{
    // The sum is signed as seen from above: {0, 0, 0}, {0, 0, 1}, {1, 0, 0} adds 0.5, the same
    // corners the other way round take 0.5 off, and overlapping triangles count twice.
    float area = 0;
    for (size_t i = 0; i < triangles.size(); i += 3)
        area +=
            Cross(points[triangles[i + 1]] - points[triangles[i]], points[triangles[i + 2]] - points[triangles[i]]).y
            / 2;
    return area;
}

TEST(MathExtTest, IntersectsLinesAndPlanes)
{
    Vector3 a;
    Vector3 b;
    EXPECT_TRUE(MathExt::PlanePlaneIntersection(a, b, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 3, 0}) && IsAt(a, 2, 3, 0)
                && IsAt(b, 0, 0, 1));
    // Parallel planes must also put the point back to zero, as a still holds {2, 3, 0} from the
    // call before.
    EXPECT_FALSE(MathExt::PlanePlaneIntersection(a, b, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {}) || !IsAt(a, 0, 0, 0));
    EXPECT_TRUE(MathExt::LinePlaneIntersection(a, {1, 5, 1}, {0, -1, 0}, {0, 1, 0}, {0, 2, 0}) && IsAt(a, 1, 2, 1));
    EXPECT_TRUE(MathExt::LineLineIntersection(a, {}, {4, 0, 0}, {1, 0, -1}, {0, 0, 1}) && IsAt(a, 1, 0, 0));
    // One unit higher than the line above, the lines pass without meeting; the next pair is
    // parallel.
    EXPECT_FALSE(MathExt::LineLineIntersection(a, {}, {4, 0, 0}, {1, 1, -1}, {0, 0, 1}));
    EXPECT_FALSE(MathExt::LineLineIntersection(a, {}, {4, 0, 0}, {0, 0, 1}, {1, 0, 0}));

    MathExt::PlaneFrom3Points(a, b, {0, 1, 0}, {0, 1, 3}, {6, 1, 0});
    EXPECT_TRUE(IsAt(a, 0, 1, 0) && IsAt(b, 2, 1, 1));

    for (const auto& [x, nearest] : {std::pair{-1.f, 0.f}, {1.f, 1.f}, {5.f, 2.f}}) {
        EXPECT_TRUE(IsAt(MathExt::ProjectPointOnLineSegment({}, {2, 0, 0}, {x, 7, 0}), nearest, 0, 0));
        EXPECT_TRUE(IsAt(MathExt::NearestPointStrict({}, {2, 0, 0}, {x, 7, 0}), nearest, 0, 0));
    }
}

TEST(MathExtTest, InterpolatesAndSummarises)
{
    // The short way from 350 to 10 is 20 degrees up, and half of it gives 360, which is not
    // wrapped to 0.
    EXPECT_EQ(MathExt::Clerp(350, 10, 0.5f), 360);
    EXPECT_EQ(MathExt::Clerp(10, 350, 0.5f), 0);
    EXPECT_NEAR(MathExt::Berp(0, 1, 0.5f), 1.051f, 1e-3);
    const std::vector<Vector2> points = {{1, 5}, {3, -1}};
    EXPECT_EQ(MathExt::Average(points), (Vector2{2, 2}));
    EXPECT_EQ(MathExt::BoundingBoxOfPoints(points, 1), (Rect{0, -2, 4, 8}));
    EXPECT_EQ((LatLng{1.5, -2}).ToString(), "(Lat: 1.5, Lng: -2)");
    EXPECT_EQ((LatLng{-0.0, 0}).GetHashCode(), 31 * 397 * 397);
}

TEST(BezierTest, AStripIgnoresThePointsAroundIt)
{
    const Vector3 points[] = {{9, 9, 9}, {0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {9, 9, 9}};
    Bezier spline = Bezier::ConstructSmoothSpline(points, 1, 3, false);
    // The corner's tangent runs along the diagonal between its neighbours, {0, 0, 0} and {1, 0,
    // 1}, and its handle is a third of the unit-long segment, about 0.236 along x and z each.
    const float handle = std::sqrt(0.5f) / 3;

    EXPECT_TRUE(IsAt(spline.ControlPoints()[1].InTangent, 1 - handle, 0, -handle));
    EXPECT_TRUE(IsAt(spline.PositionSample(0.25f), 0.625f - 0.375f * handle, 0, -0.375f * handle));
    EXPECT_TRUE(IsAt(spline.PositionSample(-2), 0, 0, 0) && IsAt(spline.PositionSample(5), 1, 0, 1));
    EXPECT_TRUE(IsAt(spline.ForwardSample(0), 1, 0, 0) && IsAt(spline.ForwardSample(1), 0, 0, 0));
    EXPECT_THROW(spline.Triangulate(8), InvalidOperationError);
    EXPECT_THROW(Bezier::ConstructSmoothSpline(points, 1, 1, false), ArgumentError);
    EXPECT_THROW(Bezier::ConstructSmoothSpline(points, 4, 2, false), OutOfRangeError);
}

TEST(BezierTest, ACircleIsRoundAcrossItsSeamAndCanBeFilled)
{
    Bezier circle = Bezier::Circle(2);
    // A sixteenth is exact in binary, so the loop really reaches t = 1 and tests the seam.
    for (float t = 0; t <= 1; t += 1 / 16.f)
        EXPECT_NEAR(circle.PositionSample(t).Length(), 2, 0.1) << t;
    EXPECT_TRUE(IsAt(circle.ForwardSample(0), 0, 0, -1) && IsAt(circle.ForwardSample(1), 0, 0, -1));

    const Bezier::Fill fill = circle.Triangulate(16);
    EXPECT_EQ(fill.Triangles.size(), 14u * 3);
    // The sign makes the product positive whichever way the fill faces, provided that its normals
    // agree with its winding. A full disc would have about 12.57.
    EXPECT_NEAR(CoveredArea(fill.Vertices, fill.Triangles) * Math::Sign(fill.Normals[0].y), 11.7, 0.4);
}

TEST(TriangulatorTest, CoversAConcaveOutlineTracedEitherWay)
{
    std::vector<Vector3> outline = {{0, 0, 0}, {3, 0, 0}, {3, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}};
    EXPECT_FLOAT_EQ(CoveredArea(outline, Triangulator::Triangulate(outline)), 4);
    // Reversed input must still give upward triangles; kept winding would make this -4.
    std::ranges::reverse(outline);
    EXPECT_FLOAT_EQ(CoveredArea(outline, Triangulator::Triangulate(outline)), 4);

    outline = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    EXPECT_TRUE(Triangulator::Triangulate(outline).empty());
}

} // namespace
} // namespace VeltrixLabs::Client
