/*
 * Builds one flat mesh from the centrelines of roads, with optional rounded caps and optional
 * smoothing. Initialize measures the lines, allocates arrays of exactly the needed size and copies
 * or samples the centrelines into them. Execute then works from those arrays alone and writes each
 * line as a body followed by its two caps. Initialize therefore has to run before Execute, and
 * Dispose comes last, once the mesh data has been read.
 */
#include "map/meshes/GenerateRoadMeshJob.h"

#include "engine/base/Error.h"
#include "engine/scene/Transform.h"
#include "foundation/tarrow/debug/DebugDraw.h"
#include "map/tiles/decode/MapTileFeature.h"
#include "map/tiles/kit/Bezier.h"

#include <numbers>

namespace Tavro {

using Veltrix::Platform::Maps::Feature::LinearFeature;

namespace {

constexpr Vector3 UP = Vector3::Up();

/// Strips of fewer points are no lines, though their points are stepped over.
constexpr int32_t MIN_LINE_POINTS = 2;

} // namespace

// Strip lengths must not be negative and must not add up to more than the points: strips of 3 and
// 2 need at least 5. Spare points are allowed. Initialize cuts its spans by these lengths without
// testing them, so a feature has to pass here first.
bool GenerateRoadMeshJob::IsWellFormed(const LinearFeature& feature)
{
    size_t total = 0;
    for (const int32_t length : feature.LineStrips) {
        if (length < 0)
            return false;
        total += size_t(length);
    }
    return total <= feature.Points.size();
}

// With no segments or another cap type, both counts below are zero and Execute skips the caps.
bool GenerateRoadMeshJob::HasCaps() const
{
    return m_lineCapSegmentCount > 0
           && (m_lineCapType == LineCapType::HalfCircle || m_lineCapType == LineCapType::FullCircle);
}

int32_t GenerateRoadMeshJob::LineCapPointCount() const
{
    // There are s + 2 rim points and one centre. With 4 segments that makes 7 points.
    return HasCaps() ? m_lineCapSegmentCount + 3 : 0;
}

int32_t GenerateRoadMeshJob::LineCapIndexCount() const
{
    // The rim's s + 2 points bound s + 1 triangles: 4 segments give 5 triangles, or 15 indices.
    return HasCaps() ? 3 * m_lineCapSegmentCount + 3 : 0;
}

void GenerateRoadMeshJob::Initialize(std::span<const RoadFeature> features, LineCapType capType,
                                     int32_t capSegmentCount, int32_t smoothedRoadSegmentCount)
{
    using Engine::Allocator;
    using Engine::NativeArrayOptions;
    m_lineCapType = capType;
    m_lineCapSegmentCount = capSegmentCount;
    m_smoothedRoadSegmentCount = smoothedRoadSegmentCount;

    // A first pass only counts, since the arrays get their size once. It must skip the same short
    // strips as the second pass, or the sizes would not match what is written.
    size_t lines = 0;
    size_t points = 0;
    for (const RoadFeature& road : features) {
        for (const int32_t length : road.Feature->LineStrips) {
            if (length >= MIN_LINE_POINTS) {
                ++lines;
                points += size_t(length);
            }
        }
    }
    const size_t capPoints = size_t(LineCapPointCount());
    const size_t capIndices = size_t(LineCapIndexCount());
    const size_t n = size_t(std::max(smoothedRoadSegmentCount, 0));
    const bool smooth = IsSmoothingEnabled();
    // Smoothed lines all have n points, so their lengths need no storing; Execute finds the number
    // of lines by dividing the points by n.
    m_lineLengths = {smooth ? 0 : lines, Allocator::Persistent};
    m_lineHalfWidths = {lines, Allocator::Persistent};
    m_referencePoints = {smooth ? n * lines : points, Allocator::Persistent};
    // Every centreline point becomes two vertices, and every gap between points six indices. Lines
    // of 3 and 4 points without caps need 14 vertices and 6 * (7 - 2) = 30 indices.
    const size_t vertices = capPoints * 2 * lines + 2 * (smooth ? n * lines : points);
    const size_t indices = capIndices * 2 * lines + 6 * (smooth ? lines * (n - 1) : points - lines);
    // The memory starts out uninitialized, so Execute has to write every element.
    m_meshData = NativeMeshData(vertices, indices, Allocator::Persistent, NativeArrayOptions::UninitializedMemory);

    size_t line = 0;
    size_t written = 0;
    for (const RoadFeature& road : features) {
        const std::span<const Vector3> all = road.Feature->Points;
        size_t start = 0;
        for (const int32_t length : road.Feature->LineStrips) {
            const std::span<const Vector3> strip = all.subspan(start, size_t(length));
            // Advances before the length test, so that a skipped strip's points don't shift the
            // strips after it.
            start += size_t(length);
            if (length < MIN_LINE_POINTS)
                continue;
            m_lineHalfWidths[line] = road.Width * 0.5f;
            if (smooth) {
                VeltrixLabs::Client::Bezier spline =
                    VeltrixLabs::Client::Bezier::ConstructSmoothSpline(strip, 0, length, false);
                // The samples include both ends of the spline: n = 5 takes 0, 0.25, 0.5, 0.75 and
                // 1.
                for (size_t k = 0; k < n; ++k)
                    m_referencePoints[written++] = spline.PositionSample(float(k) * (1.0f / float(n - 1)));
            } else {
                m_lineLengths[line] = length;
                for (const Vector3& point : strip)
                    m_referencePoints[written++] = point;
            }
            ++line;
        }
    }
}

// Walks the lines in the order Initialize stored them. Running offsets into points, vertices and
// indices give each line its own range, laid out as body, start cap, end cap.
void GenerateRoadMeshJob::Execute()
{
    const bool smooth = IsSmoothingEnabled();
    const size_t n = size_t(std::max(m_smoothedRoadSegmentCount, 0));
    const size_t lines = smooth ? m_referencePoints.Length() / n : m_lineLengths.Length();
    size_t read = 0;
    size_t vertexOffset = 0;
    size_t indexOffset = 0;
    for (size_t line = 0; line < lines; ++line) {
        const size_t count = smooth ? n : size_t(m_lineLengths[line]);
        const std::span<const Vector3> points = m_referencePoints.AsSpan().subspan(read, count);
        const float halfWidth = m_lineHalfWidths[line];
        BuildLineBody(points, halfWidth, vertexOffset, indexOffset);
        vertexOffset += 2 * count;
        indexOffset += 6 * count - 6;
        if (HasCaps()) {
            // Each cap gets the direction that points out of the line at its end, so a half circle
            // bulges away from the road.
            BuildCap(points.front(), points[0] - points[1], halfWidth, vertexOffset, indexOffset);
            BuildCap(points.back(), points[count - 1] - points[count - 2], halfWidth,
                     vertexOffset + size_t(LineCapPointCount()), indexOffset + size_t(LineCapIndexCount()));
            vertexOffset += 2 * size_t(LineCapPointCount());
            indexOffset += 2 * size_t(LineCapIndexCount());
        }
        read += count;
    }
    // The arrays were made for exactly these lines.
    if (vertexOffset != m_meshData.Vertices.Length() || indexOffset != m_meshData.Indices.Length())
        throw InvalidOperationError("A road mesh wrote {} of {} vertices and {} of {} indices", vertexOffset,
                                    m_meshData.Vertices.Length(), indexOffset, m_meshData.Indices.Length());
}

// Puts two vertices at each point, one half width to either side, and joins neighbouring pairs
// with two triangles. It needs at least two points, which the minimum strip length ensures for
// unsmoothed lines.
void GenerateRoadMeshJob::BuildLineBody(std::span<const Vector3> points, float h, size_t v0, size_t i0)
{
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        Vector3 side;
        if (i == 0) {
            side = Cross(UP, points[1] - points[0]).Normalized() * h;
        } else if (i == n - 1) {
            // The segment and the operands are both reversed, which cancels out, so the side
            // matches that of the first point.
            side = Cross(points[n - 2] - points[n - 1], UP).Normalized() * h;
        } else {
            const Vector3 a = points[i + 1] - points[i];
            const Vector3 b = points[i - 1] - points[i];
            // The bisector m points into the turn, which may be on either side of the road. This
            // sign flips it back to the side of p, so that the left and right edges don't swap
            // between left and right turns.
            const float g = Cross(a, b).y >= 0 ? 1.0f : -1.0f;
            const Vector3 p = Cross(b, UP).Normalized();
            const Vector3 m = (a.Normalized() + b.Normalized()).Normalized();
            // The cosine between the incoming side and the bisector. At a right angle it is about
            // 0.707, so the mitre is about 1.41 * h long.
            const float c = Dot(g * p, m);
            // A mitre keeps the edge at h from the incoming side; a straight or folded joint takes the perpendicular.
            side = c > 0 ? g * m * (h / c) : Cross(UP, a).Normalized() * h;
        }
        // Runs from 0 to 1 by point number, not by distance along the road.
        const float v = float(i) / float(n - 1);
        m_meshData.Vertices[v0 + 2 * i] = points[i] + side;
        m_meshData.Vertices[v0 + 2 * i + 1] = points[i] - side;
        m_meshData.Normals[v0 + 2 * i] = UP;
        m_meshData.Normals[v0 + 2 * i + 1] = UP;
        m_meshData.UVs[v0 + 2 * i] = {1, v};
        m_meshData.UVs[v0 + 2 * i + 1] = {0, v};
    }
    // The first gap gives the triangles 0, 1, 3 and 0, 3, 2, the second 2, 3, 5 and 2, 5, 4, each
    // shifted by v0.
    for (size_t j = 0; j + 1 < n; ++j) {
        const auto v = int32_t(v0 + 2 * j);
        const size_t k = i0 + 6 * j;
        for (const auto [offset, index] : {std::pair{0, v}, {1, v + 1}, {2, v + 3}, {3, v}, {4, v + 3}, {5, v + 2}})
            m_meshData.Indices[k + size_t(offset)] = index;
    }
}

// Builds a fan of triangles round the line's end. The rim starts at one edge of the road and
// sweeps through the outward direction, which the two cross products flatten to the ground.
void GenerateRoadMeshJob::BuildCap(Vector3 centre, Vector3 direction, float radius, size_t v0, size_t i0)
{
    const int32_t s = m_lineCapSegmentCount;
    const Vector3 e = Cross(direction, UP).Normalized();
    const Vector3 towardDirection = Cross(UP, e);
    const double sweep = m_lineCapType == LineCapType::HalfCircle   ? 180
                         : m_lineCapType == LineCapType::FullCircle ? 360
                                                                    : 0;
    for (int32_t i = 0; i <= s + 1; ++i) {
        // The sweep is split into s + 1 equal steps: a half circle with 2 segments has rim points
        // at 0, 60, 120 and 180 degrees. On a full circle the last point falls on the first and
        // closes the rim.
        const double radians = sweep / (s + 1) * i * std::numbers::pi / 180;
        const Vector3 rim = e * float(std::cos(radians)) + towardDirection * float(std::sin(radians));
        m_meshData.Vertices[v0 + size_t(i)] = centre + rim * radius;
        m_meshData.Normals[v0 + size_t(i)] = UP;
        m_meshData.UVs[v0 + size_t(i)] = {float(1 - i / (s + 1)), 0};
    }
    m_meshData.Vertices[v0 + size_t(s) + 2] = centre;
    m_meshData.Normals[v0 + size_t(s) + 2] = UP;
    m_meshData.UVs[v0 + size_t(s) + 2] = {0.5f, 0};
    // The centre is stored after the rim's s + 2 points. The fan winds the same way as the body's
    // triangles, so both face up.
    const auto hub = int32_t(v0) + s + 2;
    for (int32_t i = 0; i <= s; ++i) {
        m_meshData.Indices[i0 + size_t(3 * i)] = hub;
        m_meshData.Indices[i0 + size_t(3 * i) + 1] = int32_t(v0) + i;
        m_meshData.Indices[i0 + size_t(3 * i) + 2] = int32_t(v0) + i + 1;
    }
}

// Draws each smoothed centreline in the world, with a cross at its start and a circle at its end.
// It steps through the points n at a time, which works only when all lines have the same number of
// points.
void GenerateRoadMeshJob::DebugDrawRoads(const Engine::Transform& tile) const
{
    using Tarrow::DebugDraw;
    /// The marks' size, in world units.
    constexpr float MARK = 0.5f;
    if (!IsSmoothingEnabled())
        return;
    const size_t n = size_t(m_smoothedRoadSegmentCount);
    const std::span<const Vector3> points = m_referencePoints.AsSpan();
    for (size_t start = 0; start + n <= points.size(); start += n) {
        Vector3 previous = tile.TransformPoint(points[start]);
        DebugDraw::DrawCross(previous, MARK, Color::Green());
        for (size_t i = start + 1; i < start + n; ++i) {
            const Vector3 point = tile.TransformPoint(points[i]);
            DebugDraw::DrawLine(previous, point, Color::Red());
            previous = point;
        }
        DebugDraw::DrawCircle(previous, MARK, Color::Red());
    }
}

// The arrays are allocated as persistent and are released here, the finished mesh data among them.
void GenerateRoadMeshJob::Dispose()
{
    m_meshData.Dispose();
    m_referencePoints.Dispose();
    m_lineLengths.Dispose();
    m_lineHalfWidths.Dispose();
}

} // namespace Tavro
