#include "engine/ui/draw/Painter.h"

namespace Engine {

namespace {

/// A convex shape. It starts with four corners at most, and each of six cuts may add one.
struct Outline {
    static constexpr size_t CAPACITY = 12;

    void Add(const UiVertex& corner)
    {
        if (count < CAPACITY)
            corners[count++] = corner;
    }

    void Cut(HalfPlane plane)
    {
        const auto depth = [&](const UiVertex& corner) { return Dot(plane.normal, corner.position - plane.point); };
        if (std::ranges::all_of(std::span(corners, count), [&](const UiVertex& corner) { return depth(corner) >= 0; }))
            return;
        const Outline whole = *this;
        count = 0;
        for (size_t i = 0; i < whole.count; ++i) {
            const UiVertex& from = whole.corners[i];
            const UiVertex& to = whole.corners[(i + 1) % whole.count];
            if (depth(from) >= 0)
                Add(from);
            if (depth(from) * depth(to) < 0) {
                const float t = depth(from) / (depth(from) - depth(to));
                Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
            }
        }
    }

    UiVertex corners[CAPACITY];
    size_t count = 0;
};

} // namespace

Painter::Painter(DrawList& list, const Surface& surface)
    : m_list(list)
    , m_surface(surface)
    , m_pixelsPerUnit(Distance(surface.projection.ToScreen({}), surface.projection.ToScreen(Vector2::Up())))
{
}

Vector2 Painter::Snap(Vector2 point) const
{
    const Projection& projection = m_surface.projection;
    if (projection.camera || projection.toWorld.columns[0].y != 0)
        return point;
    const Vector2 onScreen = projection.ToScreen(point);
    return projection.ToLocal({std::floor(onScreen.x + 0.5f), std::floor(onScreen.y + 0.5f)}).value_or(point);
}

void Painter::Polygon(std::initializer_list<UiVertex> corners, const Texture* texture)
{
    Outline outline;
    for (const UiVertex& corner : corners)
        outline.Add(corner);
    for (const HalfPlane& cut : m_cuts)
        outline.Cut(cut);
    for (UiVertex& corner : std::span(outline.corners, outline.count)) {
        const Vector2 reach = corner.position - m_shearOrigin;
        corner.position = m_surface.projection.ToScreen(corner.position + Scale(m_shear, {reach.y, reach.x}));
        corner.color = corner.color * m_surface.tint;
    }
    outline.Cut({m_surface.clip.Min(), Vector2::Right()});
    outline.Cut({m_surface.clip.Min(), Vector2::Up()});
    outline.Cut({m_surface.clip.Max(), Vector2::Left()});
    outline.Cut({m_surface.clip.Max(), Vector2::Down()});
    if (outline.count < 3)
        return;

    auto& vertices = m_list.m_vertices;
    auto& batches = m_list.m_batches;
    if (batches.empty() || batches.back().texture != texture)
        batches.push_back({texture, vertices.size()});
    for (size_t i = 2; i < outline.count; ++i)
        vertices.insert(vertices.end(), {outline.corners[0], outline.corners[i - 1], outline.corners[i]});
    batches.back().vertexCount = vertices.size() - batches.back().firstVertex;
}

void Painter::Quad(Rect rect, Color color, const Texture* texture, Rect uv)
{
    if (rect.width <= 0 || rect.height <= 0 || color.a <= 0)
        return;
    Polygon({{rect.Min(), uv.Min(), color},
             {{rect.x, rect.YMax()}, {uv.x, uv.YMax()}, color},
             {rect.Max(), uv.Max(), color},
             {{rect.XMax(), rect.y}, {uv.XMax(), uv.y}, color}},
            texture);
}

} // namespace Engine
