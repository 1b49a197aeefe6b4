#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"

namespace Engine {

class Drawable;

/// Something that is drawn or takes input, with all that its ancestors decide about it.
struct Surface {
    SceneObject* object = nullptr;
    Drawable* drawable = nullptr; ///< None for an area that only takes input.
    Projection projection;
    Rect rect; ///< In its own space.
    Rect clip; ///< In screen space.
    Color tint = Color::White();
    int order = 0;
    bool takesInput = true;

    bool IsHitAt(Vector2 screenPoint) const;
    /// What the masks leave of it on the screen.
    Rect VisibleBounds() const { return projection.BoundsOf(rect).Intersection(clip); }
};

/// All canvases, flattened from back to front. It is good until the scene changes, and reuses its memory.
class SurfaceList {
public:
    std::span<const Surface> Collect();
    /// What was collected last.
    std::span<const Surface> Collected() const { return m_surfaces; }
    /// Of what was collected last.
    SceneObject* HitAt(Vector2 screenPoint) const;

private:
    /// `parentRect` is the rectangle of the parent's, or of the nearest ancestor's that has one.
    void Visit(SceneObject& object, Surface state, Rect parentRect);
    void AddSurfacesOf(const Surface& state);

    std::vector<Surface> m_surfaces;
};

} // namespace Engine
