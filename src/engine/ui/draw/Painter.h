#pragma once

#include "engine/ui/draw/DrawList.h"

#include <array>

namespace Engine {

/// The points p for which Dot(normal, p - point) is not negative. The default holds every point.
struct HalfPlane {
    Vector2 point;
    Vector2 normal;
};

/// Takes a drawable's shapes in its own space, and adds them to a draw list tinted, projected and clipped.
class Painter {
public:
    Painter(DrawList& list, const Surface& surface);

    /// Screen pixels to a unit of the drawable's space.
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    /// The nearest point that lies on the corner of a pixel; the point itself if the drawable is turned.
    Vector2 Snap(Vector2 point) const;

    /// Of what is painted from now on, only the part within both is kept.
    void SetCuts(HalfPlane first, HalfPlane second = {}) { m_cuts = {first, second}; }

    /// Slants what is painted from now on: x grows by `slopes.x` for each unit above the origin, and y likewise.
    void SetShear(Vector2 origin, Vector2 slopes)
    {
        m_shearOrigin = origin;
        m_shear = slopes;
    }

    /// The corners of a convex shape, in order; at most four.
    void Polygon(std::initializer_list<UiVertex> corners, const Texture* texture = nullptr);
    void Quad(Rect rect, Color color, const Texture* texture = nullptr, Rect uv = {0, 0, 1, 1});

private:
    DrawList& m_list;
    const Surface& m_surface;
    std::array<HalfPlane, 2> m_cuts;
    Vector2 m_shearOrigin;
    Vector2 m_shear;
    float m_pixelsPerUnit;
};

} // namespace Engine
