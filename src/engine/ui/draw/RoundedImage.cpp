/*
 * Builds a rounded rectangle out of small convex pieces and hands each to the painter. Contours
 * gives points on the edge at any depth, and PaintShape joins two depths into a band of quads,
 * with the opacity blended between them. A soft band forms the outer edge. Then comes either a
 * solid band and a second soft one, for an outline, or a fan of triangles that fills the middle.
 */
#include "engine/ui/draw/RoundedImage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Painter.h"

namespace Engine {

namespace {

constexpr int MAX_STEPS_PER_CORNER = 16;
/// From the middle towards each corner, clockwise from the top left.
constexpr Vector2 CORNERS[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

/// A rounded rectangle, and the contours that run inside it at any depth.
struct Contours {
    Rect rect;
    std::array<float, 4> radii;
    int steps;

    // Each corner has both ends of its arc, hence one point more than its steps: 4 steps make 20
    // points.
    int PointCount() const { return 4 * (steps + 1); }

    // A negative depth lies outside the rectangle. An index equal to PointCount() wraps to the
    // first point, which closes the loop.
    Vector2 PointAt(int index, float depth) const
    {
        const auto corner = static_cast<size_t>(index / (steps + 1) % 4);
        // The last point of a corner and the first of the next face the same way, so the piece
        // between them is the straight side.
        const float quarters =
            static_cast<float>(corner) + static_cast<float>(index % (steps + 1)) / static_cast<float>(steps);
        const Vector2 outward{-std::cos(quarters * Math::PI / 2), std::sin(quarters * Math::PI / 2)};
        // Radius 10 at depth 2 leaves an arc of 8 around the same centre. Radius 1 at depth 3
        // leaves none, and the corner's points meet 3 units in from both sides.
        const float inset = std::max(radii[corner], depth);
        return rect.Center() + Scale(CORNERS[corner], rect.Size() / 2 - Vector2::One() * inset)
               + outward * (inset - depth);
    }
};

} // namespace

void RoundedImage::Describe(TypeBuilder<RoundedImage>& type)
{
    type.Field<&RoundedImage::m_radius>("radius")
        .Field<&RoundedImage::m_radii>("radii")
        .Field<&RoundedImage::m_borderWidth>("border");
}

void RoundedImage::PaintShape(Painter& painter, Rect rect) const
{
    const Texture* texture = ShownSprite() ? ShownSprite()->GetTexture().Get() : nullptr;
    if (painter.PixelsPerUnit() <= 0 || Alpha() <= 0 || (ShownSprite() && !texture))
        return;
    const Rect uv = texture ? ShownSprite()->UvRect() : Rect();
    const float deepest = std::min(rect.width, rect.height) / 2;
    const auto [a, b, c, d] = Radii();
    Contours contours{rect, {a, b, c, d}};
    for (float& radius : contours.radii)
        radius = Math::Clamp(radius, 0, deepest);
    const float pixels = std::ranges::max(contours.radii) * painter.PixelsPerUnit();
    // A radius of 64 pixels gives 8 * 1.3, rounded up to 11 steps. One is the least, as PointAt
    // divides by the steps.
    contours.steps = Math::Clamp(Math::CeilToInt(std::sqrt(pixels) * 1.3f), 1, MAX_STEPS_PER_CORNER);

    const auto vertex = [&](Vector2 point, float opacity) {
        const Vector2 fraction{Math::InverseLerp(rect.x, rect.XMax(), point.x),
                               Math::InverseLerp(rect.y, rect.YMax(), point.y)};
        return UiVertex{point, uv.Min() + Scale(uv.Size(), fraction), GetColor().WithAlpha(Alpha() * opacity)};
    };
    const auto band = [&](float outer, float outerOpacity, float inner, float innerOpacity) {
        for (int i = 0; i < contours.PointCount(); ++i) {
            painter.Polygon({vertex(contours.PointAt(i, outer), outerOpacity),
                             vertex(contours.PointAt(i + 1, outer), outerOpacity),
                             vertex(contours.PointAt(i + 1, inner), innerOpacity),
                             vertex(contours.PointAt(i, inner), innerOpacity)},
                            texture);
        }
    };

    // Each edge fades over one pixel, which smooths it.
    const bool isOutline = m_borderWidth > 0 && m_borderWidth < deepest;
    // Half a pixel to each side of the edge. The limit keeps the two fades of a thin outline from
    // crossing: a border of 0.3 allows 0.15 at most.
    const float soft = std::min(0.5f / painter.PixelsPerUnit(), isOutline ? m_borderWidth / 2 : deepest);
    band(-soft, 0, soft, 1);
    if (isOutline) {
        band(soft, 1, m_borderWidth - soft, 1);
        band(m_borderWidth - soft, 1, std::min(m_borderWidth + soft, deepest), 0);
        return;
    }
    for (int i = 0; i < contours.PointCount(); ++i) {
        painter.Polygon(
            {vertex(rect.Center(), 1), vertex(contours.PointAt(i, soft), 1), vertex(contours.PointAt(i + 1, soft), 1)},
            texture);
    }
}

} // namespace Engine
