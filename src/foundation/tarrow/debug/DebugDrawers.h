#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Tarrow {

/// A development aid that draws itself with line batches, in whatever matrix is current.
class IDebugDrawer {
public:
    virtual ~IDebugDrawer() = default;

    /// Whoever keeps it may drop it after the next Draw.
    virtual bool IsFinished() const = 0;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    virtual void Draw() = 0;
};

/// A shape around the origin in the plane z = 0, to be drawn once.
class PrimitiveDebugDrawer : public IDebugDrawer {
public:
    explicit PrimitiveDebugDrawer(Color color)
        : m_color(color)
    {
    }

    bool IsFinished() const final { return true; }
    Color GetColor() const final { return m_color; }
    void SetColor(Color color) final { m_color = color; }

private:
    Color m_color;
};

class CircleDebugDrawer final : public PrimitiveDebugDrawer {
public:
    CircleDebugDrawer(float radius, Color color, int numSegments);
    void Draw() override;

private:
    float m_radius;
    int m_numSegments;
};

/// A diagonal cross whose arms reach `lineLength` from the origin.
class CrossDebugDrawer final : public PrimitiveDebugDrawer {
public:
    CrossDebugDrawer(float lineLength, Color color);
    void Draw() override;

private:
    float m_lineLength;
};

class LineDebugDrawer final : public PrimitiveDebugDrawer {
public:
    LineDebugDrawer(Vector3 startPos, Vector3 endPos, Color color);
    void Draw() override;

private:
    Vector3 m_startPos;
    Vector3 m_endPos;
};

class RectangleDebugDrawer final : public PrimitiveDebugDrawer {
public:
    RectangleDebugDrawer(float width, float height, Color color);
    void Draw() override;

private:
    Vector2 m_topRightPos;
};

namespace DebugExtensions {
/// Always in the plane z = 0. Its diagonals are about `lineLength` long.
void DrawX(Vector3 pos, float lineLength, Color color = Color::White());
} // namespace DebugExtensions

namespace GizmoUtility {
/// Fewer than one segment counts as one.
void DrawCircle(Vector3 pos, float radius, Vector3 axis, int numSegments = 20, Color color = Color::White());
} // namespace GizmoUtility

} // namespace Tarrow
