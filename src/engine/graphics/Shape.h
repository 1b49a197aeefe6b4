#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/object/Object.h"

#include <span>
#include <vector>

namespace Engine {

enum class ShapeKind { Rect, Circle, Ring, Polygon, Line };

/// One stroke of authored art. Lengths are in pixels, from the picture's lower left corner.
struct Shape {
    static void Describe(TypeBuilder<Shape>& type);

    /// From the edge; negative inside. What is not given fills a picture of that size.
    float DistanceTo(Vector2 point, Vector2 pictureSize) const;

    ShapeKind kind = ShapeKind::Rect;
    Color color = Color::White();
    std::optional<Color> topColor; ///< Makes a gradient, from `color` at the shape's bottom.
    std::optional<Rect> rect;
    std::optional<Vector2> center;
    std::optional<float> radius; ///< Of a circle or ring, or of a rectangle's corners.
    std::vector<Vector2> points;
    float width = 0; ///< Of a ring or line; any other shape becomes an outline.
    bool erases = false;
};

/// Paints the shapes in order, with smooth edges. The bottom row comes first.
std::vector<Color32> PaintShapes(std::span<const Shape> shapes, Vector2Int size, Color background);

} // namespace Engine
