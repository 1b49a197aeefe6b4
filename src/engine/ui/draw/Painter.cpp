#include "engine/ui/draw/Painter.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"

#include <optional>

namespace Engine {

namespace {

/// A convex shape. It starts with four corners at most, and each of seven cuts may add one.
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

/// The part of a surface's plane, in its own space, that lies beyond its camera's near plane; none if the whole plane
/// lies nearer. A corner nearer than that plane, or behind the camera, would come out of the perspective mirrored and
/// stretched across the screen, as a sign standing beside the camera would.
std::optional<HalfPlane> BeyondTheNearPlane(const Projection& projection)
{
    const Camera* camera = projection.camera;
    if (!camera || camera->isOrthographic)
        return HalfPlane{};
    const Transform& eye = camera->GetTransform();
    const auto ahead = [&](Vector3 direction) { return eye.InverseTransformDirection(direction).z; };
    const Vector2 normal{ahead(projection.toWorld.columns[0].XYZ()), ahead(projection.toWorld.columns[1].XYZ())};
    const float beyond = ahead(projection.toWorld.Position() - eye.Position()) - camera->nearClip;
    const float steepness = Dot(normal, normal);
    if (steepness == 0)
        return beyond >= 0 ? std::optional(HalfPlane{}) : std::nullopt;
    return HalfPlane{normal * (-beyond / steepness), normal};
}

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
        corner.position = corner.position + Scale(m_shear, {reach.y, reach.x});
    }
    // A world canvas is seen only beyond the camera's near plane, as the scene's meshes are.
    const std::optional<HalfPlane> seen = BeyondTheNearPlane(m_surface.projection);
    if (!seen)
        return;
    outline.Cut(*seen);
    for (UiVertex& corner : std::span(outline.corners, outline.count)) {
        corner.position = m_surface.projection.ToScreen(corner.position);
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
