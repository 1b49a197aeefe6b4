/*
 * Paints shapes into pixels by way of signed distances. For each shape in turn, PaintShapes walks
 * the pixel centres near its box, turns DistanceTo into coverage, and blends or erases. Circles
 * and rings go through the rounded rectangle too, with corners as round as they can be. What a
 * shape leaves unset is derived from the picture size, so BoxOf and DistanceTo must be given the
 * same one.
 */
#include "engine/graphics/Shape.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

namespace {

float DistanceToPath(Vector2 point, std::span<const Vector2> path, bool isClosed)
{
    float nearest = Math::INFINITE;
    // Segment i runs from point i - 1 to point i. Starting at 0 adds the closing segment from the
    // last point to the first. An open path of fewer than two points has no segments and stays
    // infinitely far away.
    for (size_t i = isClosed ? 0 : 1; i < path.size(); ++i) {
        const Vector2 start = path[(i + path.size() - 1) % path.size()];
        const Vector2 span = path[i] - start;
        // Two equal points in a row would otherwise divide by zero.
        const float along = span == Vector2{} ? 0 : Dot(point - start, span) / span.LengthSquared();
        nearest = std::fmin(nearest, Distance(point, Lerp(start, path[i], along)));
    }
    return nearest;
}

bool Encloses(std::span<const Vector2> polygon, Vector2 point)
{
    bool isInside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % polygon.size()];
        // Counts the edges crossed to the right of the point; an odd count means inside. In a
        // square from 0 to 10, the point (5, 5) crosses only the edge at x = 10. Level edges never
        // pass the first test, so the division is never by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            isInside = !isInside;
    }
    return isInside;
}

float DistanceToRoundedRect(Vector2 point, Rect rect, float radius)
{
    // The cap lets a caller pass INFINITE for a full circle: a box of 10 by 10 gets radius 5.
    radius = std::fmin(radius, std::fmin(rect.width, rect.height) / 2);
    const Vector2 offset = point - rect.Center();
    const Vector2 beyond = Max(offset, -offset) - rect.Size() / 2 + Vector2{radius, radius};
    // The first term measures outside the corner centres, the second inside them. At the middle of
    // a 10 by 4 box with radius 1, beyond is (-4, -1), which gives 0 - 1 - 1 = -2.
    return Max(beyond, {}).Length() + std::fmin(std::fmax(beyond.x, beyond.y), 0.f) - radius;
}

Rect BoxOf(const Shape& shape, Vector2 pictureSize)
{
    if (shape.kind == ShapeKind::Rect)
        return shape.rect.value_or(Rect::FromMinMax({}, pictureSize));
    if (shape.kind == ShapeKind::Circle || shape.kind == ShapeKind::Ring) {
        const Vector2 center = shape.center.value_or(pictureSize / 2);
        const Vector2 reach = Vector2::One() * shape.radius.value_or(std::fmin(pictureSize.x, pictureSize.y) / 2);
        return Rect::FromMinMax(center - reach, center + reach);
    }
    Vector2 min = pictureSize;
    Vector2 max;
    for (const Vector2 point : shape.points) {
        min = Min(min, point);
        max = Max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

Color Over(Color below, Color above)
{
    const float alpha = above.a + below.a * (1 - above.a);
    // The upper colour weighs by its share of the joint alpha: 0.5 over 0.5 makes 0.75, so its
    // weight is 2/3. Two clear colours would divide by zero.
    return alpha > 0 ? Lerp(below, above, above.a / alpha).WithAlpha(alpha) : above;
}

} // namespace

void Shape::Describe(TypeBuilder<Shape>& type)
{
    type.Field<&Shape::kind>()
        .Field<&Shape::color>()
        .Field<&Shape::topColor>()
        .Field<&Shape::rect>()
        .Field<&Shape::center>()
        .Field<&Shape::radius>()
        .Field<&Shape::points>()
        .Field<&Shape::width>()
        .Field<&Shape::erases>();
}

float Shape::DistanceTo(Vector2 point, Vector2 pictureSize) const
{
    const bool isStroke = kind == ShapeKind::Line || kind == ShapeKind::Ring;
    // A line or ring without a width is one pixel wide, while other shapes without one stay
    // filled.
    const float stroke = isStroke && width <= 0 ? 1 : width;
    if (kind == ShapeKind::Line)
        return DistanceToPath(point, points, false) - stroke / 2;

    float distance = 0;
    if (kind == ShapeKind::Polygon)
        distance = DistanceToPath(point, points, true) * (Encloses(points, point) ? -1.f : 1.f);
    else
        distance = DistanceToRoundedRect(point, BoxOf(*this, pictureSize),
                                         kind == ShapeKind::Rect ? radius.value_or(0) : Math::INFINITE);
    // The outline lies wholly inside the edge. With a stroke of 4, distances 0 and -4 both become
    // 0, and -2 becomes -2, the middle of the band.
    return stroke > 0 ? std::abs(distance + stroke / 2) - stroke / 2 : distance;
}

std::vector<Color32> PaintShapes(std::span<const Shape> shapes, Vector2Int size, Color background)
{
    const Vector2 pictureSize = size.ToVector2();
    std::vector<Color32> pixels(static_cast<size_t>(size.x) * size.y, Color32::From(background));
    for (const Shape& shape : shapes) {
        const Rect box = BoxOf(shape, pictureSize);
        // Nothing of a shape reaches further from its box than half a line's width and the pixel of its soft edge,
        // so only the pixels near the box are visited: a picture of many small shapes paints in a fraction of the time.
        const float reach = std::fmax(shape.width, 0.f) + 1;
        const auto first = [&](float from) { return std::max(Math::FloorToInt(from - reach), 0); };
        const auto last = [&](float to, int side) { return std::min(Math::CeilToInt(to + reach), side); };
        const int xEnd = last(box.XMax(), size.x);
        const int yEnd = last(box.YMax(), size.y);
        for (int y = first(box.y); y < yEnd; ++y) {
            const float height = Math::InverseLerp(box.y, box.YMax(), static_cast<float>(y) + 0.5f);
            const Color color = Lerp(shape.color, shape.topColor.value_or(shape.color), height);
            for (int x = first(box.x); x < xEnd; ++x) {
                const Vector2 point = Vector2Int{x, y}.ToVector2() + Vector2{0.5f, 0.5f};
                // Coverage falls from 1 at half a pixel inside the edge to 0 at half a pixel
                // outside; on the edge it is 0.5.
                const float alpha = color.a * Math::Clamp01(0.5f - shape.DistanceTo(point, pictureSize));
                Color32& pixel = pixels[static_cast<size_t>(y) * size.x + x];
                const Color below = pixel.ToColor();
                // Erasing lowers alpha and keeps the colour. It affects the background and earlier
                // shapes, so the order of shapes matters.
                pixel = Color32::From(shape.erases ? below.WithAlpha(below.a * (1 - alpha))
                                                   : Over(below, color.WithAlpha(alpha)));
            }
        }
    }
    return pixels;
}

} // namespace Engine
