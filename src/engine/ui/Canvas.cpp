/*
 * Maps points between the plane of a UI object and the screen, and fits root screen canvases to
 * the screen. A projection pairs the object's world matrix with the camera of its canvas; without
 * a camera, world coordinates are taken as pixels. Space, camera and scale come from the outermost
 * canvas, so inner ones follow it. Enabling a canvas lists it, starts the pointers and fits it,
 * and later changes of screen, parent, space or reference size fit it again.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/ProcessWide.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/math/Geometry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Bare pointers, which OnDisable takes out again. All() hands out a span over this vector, so
// enabling or disabling a canvas while walking it can invalidate the span.
ProcessWide<std::vector<Canvas*>> s_canvases;

} // namespace

Projection Projection::Of(const SceneObject& object)
{
    const auto canvas = object.GetComponentInParent<Canvas>(true);
    return {object.GetTransform().LocalToWorld(), canvas ? canvas->GetCamera().Get() : nullptr};
}

Vector2 Projection::ToScreen(Vector2 local) const
{
    const Vector3 world = (toWorld.columns[0] * local.x + toWorld.columns[1] * local.y + toWorld.columns[3]).XYZ();
    return (camera ? camera->WorldToScreenPoint(world) : world).XY();
}

std::optional<Vector2> Projection::ToLocal(Vector2 screenPoint) const
{
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3::FromXY(screenPoint)};
    const Vector3 right = toWorld.columns[0].XYZ();
    const Vector3 up = toWorld.columns[1].XYZ();
    const Vector3 offset = ray.origin - toWorld.Position();

    // Solves offset + distance * direction = x * right + y * up.
    const float determinant = Dot(Cross(right, up), ray.direction);
    // A zero determinant means that the ray runs along the plane, or that a zero scale has
    // collapsed it. The quotient is the negated distance along the ray, so a positive one puts the
    // plane behind the camera.
    if (determinant == 0 || (camera && Dot(Cross(right, up), offset) / determinant > 0))
        return {};
    return Vector2{Dot(Cross(offset, up), ray.direction), Dot(Cross(right, offset), ray.direction)} / determinant;
}

Rect Projection::BoundsOf(Rect local) const
{
    // All four corners are needed: under rotation or perspective, two opposite ones may not reach
    // the edges of the box.
    const Vector2 a = ToScreen(local.Min());
    const Vector2 b = ToScreen(local.Max());
    const Vector2 c = ToScreen({local.x, local.YMax()});
    const Vector2 d = ToScreen({local.XMax(), local.y});
    return Rect::FromMinMax(Min(Min(a, b), Min(c, d)), Max(Max(a, b), Max(c, d)));
}

void Canvas::Describe(TypeBuilder<Canvas>& type)
{
    type.Field<&Canvas::m_space>("space")
        .Field<&Canvas::m_camera>("camera", Optional)
        .Field<&Canvas::m_takesBoundCamera>("boundCamera")
        .Field<&Canvas::m_referenceSize>("referenceSize")
        .Field<&Canvas::m_order>("order")
        .Field<&Canvas::m_overridesSorting>("overrideOrder")
        .Inject(&Canvas::m_boundCamera, Optional);
}

std::span<Canvas* const> Canvas::All()
{
    return *s_canvases;
}

const Canvas& Canvas::Root() const
{
    const auto outer = Outer();
    return outer ? outer->Root() : *this;
}

int Canvas::SortingOrder() const
{
    const auto outer = m_overridesSorting ? nullptr : Outer();
    return outer ? outer->SortingOrder() : m_order;
}

void Canvas::SetSpace(CanvasSpace space)
{
    m_space = space;
    FitScreen();
}

Ref<Camera> Canvas::GetCamera() const
{
    const Canvas& root = Root();
    if (root.m_space == CanvasSpace::Screen)
        return nullptr;
    if (root.m_camera)
        return root.m_camera;
    return root.m_takesBoundCamera && root.m_boundCamera ? root.m_boundCamera : Camera::Main();
}

void Canvas::SetReferenceSize(Vector2 size)
{
    m_referenceSize = size;
    FitScreen();
}

float Canvas::ScaleFactor() const
{
    const Canvas& root = Root();
    if (root.m_space == CanvasSpace::World || root.m_referenceSize.x <= 0 || root.m_referenceSize.y <= 0)
        return 1;
    return std::min(Screen::Size().x / root.m_referenceSize.x, Screen::Size().y / root.m_referenceSize.y);
}

void Canvas::OnEnable()
{
    s_canvases->push_back(this);
    Screen::Changed() += {this, &Canvas::FitScreen};
    Pointers::Start();
    FitScreen();
}

void Canvas::OnDisable()
{
    std::erase(*s_canvases, this);
    Screen::Changed() -= {this, &Canvas::FitScreen};
}

Ref<Canvas> Canvas::Outer() const
{
    // The search starts at the parent, so that a canvas never finds itself; Root() would then
    // recurse without end.
    const SceneObject* parent = GetSceneObject().ParentObject();
    return parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

void Canvas::FitScreen()
{
    RectTransform& rect = RectTransform::Of(*this);
    // The former state is kept so that only a canvas that covered the screen is reset once it lies
    // within another. Other inner canvases keep their own rectangle.
    const bool coveredScreen = std::exchange(m_coversScreen, m_space == CanvasSpace::Screen && IsRoot());
    if (m_coversScreen) {
        // With a reference of 540 x 960, a screen of 1080 x 2400 gives min(2, 2.5) = 2, and a size
        // of 540 x 1200 units.
        const float scale = ScaleFactor();
        GetTransform().SetLocalScale(Vector3::One() * scale);
        rect.SetAnchors({}, {});
        rect.SetSizeDelta(Screen::Size() / scale);
        GetTransform().SetPosition(Vector3::FromXY(Scale(Screen::Size(), rect.Pivot())));
    } else if (coveredScreen && !IsRoot()) {
        GetTransform().SetLocalScale(Vector3::One());
        rect.FillParent();
    }
}

} // namespace Engine
