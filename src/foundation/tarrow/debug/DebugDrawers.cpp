#include "foundation/tarrow/debug/DebugDrawers.h"

#include "engine/debug/DebugLines.h"

namespace Tarrow {
namespace {

using Mode = LineBatch::Mode;

constexpr float DIAGONAL = 0.7071f;
constexpr float FOUR_DIAGONALS = 2.828f;

/// The corner after the last is the first again.
Vector2 CircleCorner(int64_t index, int count, float radius)
{
    const float angle = 2 * Math::PI / static_cast<float>(count) * static_cast<float>(index % count);
    return Vector2{std::cos(angle), std::sin(angle)} * radius;
}

} // namespace

CircleDebugDrawer::CircleDebugDrawer(float radius, Color color, int numSegments)
    : PrimitiveDebugDrawer(color)
    , m_radius(radius)
    , m_numSegments(std::max(numSegments, 1))
{
}

void CircleDebugDrawer::Draw()
{
    LineBatch batch(Mode::Strip, GetColor());
    for (int64_t i = 0; i <= m_numSegments; ++i)
        batch.Vertex(Vector3::FromXY(CircleCorner(i, m_numSegments, m_radius)));
}

CrossDebugDrawer::CrossDebugDrawer(float lineLength, Color color)
    : PrimitiveDebugDrawer(color)
    , m_lineLength(lineLength)
{
}

void CrossDebugDrawer::Draw()
{
    const float h = m_lineLength * DIAGONAL;
    LineBatch(Mode::Lines, GetColor()).Vertex({-h, -h}).Vertex({h, h}).Vertex({-h, h}).Vertex({h, -h});
}

LineDebugDrawer::LineDebugDrawer(Vector3 startPos, Vector3 endPos, Color color)
    : PrimitiveDebugDrawer(color)
    , m_startPos(startPos)
    , m_endPos(endPos)
{
}

void LineDebugDrawer::Draw()
{
    LineBatch(Mode::Lines, GetColor()).Vertex(m_startPos).Vertex(m_endPos);
}

RectangleDebugDrawer::RectangleDebugDrawer(float width, float height, Color color)
    : PrimitiveDebugDrawer(color)
    , m_topRightPos{width / 2, height / 2}
{
}

void RectangleDebugDrawer::Draw()
{
    const auto [x, y] = m_topRightPos;
    LineBatch(Mode::Strip, GetColor()).Vertex({-x, y}).Vertex({x, y}).Vertex({x, -y}).Vertex({-x, -y}).Vertex({-x, y});
}

void DebugExtensions::DrawX(Vector3 pos, float lineLength, Color color)
{
    const float d = lineLength / FOUR_DIAGONALS;
    DebugLines::Draw({pos.x - d, pos.y - d}, {pos.x + d, pos.y + d}, color);
    DebugLines::Draw({pos.x - d, pos.y + d}, {pos.x + d, pos.y - d}, color);
}

void GizmoUtility::DrawCircle(Vector3 pos, float radius, Vector3 axis, int numSegments, Color color)
{
    const int count = std::max(numSegments, 1);
    const Quaternion rotation = Quaternion::FromToRotation(Vector3::Up(), axis.Normalized());
    Vector3 previous = pos + rotation * Vector3{radius, 0, 0};
    for (int64_t i = 0; i <= count; ++i) {
        const Vector3 point = pos + rotation * Vector3::FromXZ(CircleCorner(i, count, radius));
        DebugLines::Draw(std::exchange(previous, point), point, color, LineView::Gizmos);
    }
}

} // namespace Tarrow
