/*
 * Flattens the root canvases that can be seen into one list of surfaces, ordered back to front,
 * which hit tests then read from its end. Collect starts a Visit at each such canvas. Visit takes
 * its state by value, so what an object changes in clip, tint, order or input reaches its
 * descendants but not its siblings, and AddSurfacesOf turns that state into entries. HitAt looks
 * only at what Collect stored last, so Collect must run first.
 */
#include "engine/ui/Surfaces.h"

#include "engine/base/ProcessWide.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/object/PerType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Drawable.h"
#include "engine/ui/widgets/Widget.h"

#include <algorithm>

namespace Engine {

namespace {

Rect WholeScreen()
{
    return Rect::FromMinMax({}, Screen::Size());
}

/// What a component can be to the walk.
struct Role {
    enum Inherited : uint8_t { NOTHING, CANVAS, GROUP, MASK } inherited = NOTHING;
    bool isDrawable = false;
    bool isPointerTarget = false;
    bool isWidget = false;
};

// Canvas, group and mask are matched by exact type, so a class derived from one of them gets
// NOTHING, while the casts for the flags accept derived classes too.
Role RoleOf(const Object& object)
{
    const std::type_info& type = typeid(object);
    return {.inherited = type == typeid(Canvas)        ? Role::CANVAS
                         : type == typeid(CanvasGroup) ? Role::GROUP
                         : type == typeid(Mask)        ? Role::MASK
                                                       : Role::NOTHING,
            .isDrawable = dynamic_cast<const Drawable*>(&object) != nullptr,
            .isPointerTarget = dynamic_cast<const IPointerTarget*>(&object) != nullptr,
            .isWidget = dynamic_cast<const Widget*>(&object) != nullptr};
}

// Every canvas is walked for each hit test, several times a frame.
ProcessWide<PerType<Role, &RoleOf>> s_roles;

bool CanBeSeen(const Canvas& canvas)
{
    if (canvas.Space() == CanvasSpace::Screen)
        return true;
    const auto camera = canvas.GetCamera();
    // In the world, only the canvas's own position is tested against the camera, not its corners.
    return camera && camera->IsActiveAndEnabled() && camera->WorldToScreenPoint(canvas.GetTransform().Position()).z > 0;
}

/// Applies what a component means for its whole subtree; false if it hides it.
bool Inherit(const Component& component, Role::Inherited role, Surface& state)
{
    if (role == Role::CANVAS) {
        const auto& canvas = static_cast<const Canvas&>(component);
        // A canvas that sorts for itself also leaves the masks above it: its clip starts again
        // from the whole screen.
        if (canvas.OverridesSorting()) {
            state.order = canvas.SortingOrder();
            state.clip = WholeScreen();
        }
        // A disabled canvas hides its whole subtree, whereas a disabled group or mask is merely
        // passed over.
        return canvas.IsEnabled();
    }
    if (role == Role::GROUP && component.IsEnabled()) {
        const auto& group = static_cast<const CanvasGroup&>(component);
        // Alphas multiply on the way down: a group of 0.5 within another of 0.5 gives 0.25, or 0.5
        // if the inner one ignores its parents.
        state.tint.a = group.Alpha() * (group.IgnoresParents() ? 1 : state.tint.a);
        // Unless it ignores its parents, a group can only take input away, not give it back.
        state.takesInput = group.BlocksInput() && (group.IgnoresParents() || state.takesInput);
    } else if (role == Role::MASK && component.IsEnabled()) {
        // The bounds are already cut to the clip so far, so nested masks can only narrow it. They
        // come from the state's rectangle and matrix, which Visit must have set before this.
        state.clip = state.VisibleBounds();
    }
    return true;
}

/// What is in the world lies behind what is on the screen.
std::pair<bool, int> Depth(const Surface& surface)
{
    // False sorts before true, so surfaces with a camera come first, and the sorting order decides
    // only within each of the two kinds.
    return {surface.projection.camera == nullptr, surface.order};
}

} // namespace

bool Surface::IsHitAt(Vector2 screenPoint) const
{
    // The clip is in screen space and the rectangle in the surface's own, so the point is
    // converted only for the second test.
    if (!takesInput || !clip.Contains(screenPoint))
        return false;
    const auto local = projection.ToLocal(screenPoint);
    return local && rect.Contains(*local);
}

std::span<const Surface> SurfaceList::Collect()
{
    m_surfaces.clear();
    for (const Canvas* canvas : Canvas::All()) {
        // A nested canvas is reached by the walk from its root; starting there as well would list
        // it twice.
        if (!canvas->IsRoot() || !CanBeSeen(*canvas))
            continue;
        const SceneObject* parent = canvas->GetSceneObject().ParentObject();
        const Matrix4 toWorld = parent ? parent->GetTransform().LocalToWorld() : Matrix4();
        Visit(canvas->GetSceneObject(),
              {.projection = {toWorld, canvas->GetCamera().Get()},
               .clip = WholeScreen(),
               .order = canvas->SortingOrder()},
              RectTransform::RectOf(parent));
    }

    // A stable sort that needs no memory. Whole canvases move at once, and there are few.
    for (auto run = m_surfaces.begin(); run != m_surfaces.end();) {
        // Each run of equal depth is rotated to its place among the sorted ones before it: depths
        // 0 0 2 1 1 become 0 0 1 1 2. The upper bound puts a run behind earlier ones of the same
        // depth, so canvases with equal order keep the order of the walk.
        const auto depth = Depth(*run);
        const auto end = std::find_if(run, m_surfaces.end(), [&](const Surface& next) { return Depth(next) != depth; });
        std::rotate(std::ranges::upper_bound(m_surfaces.begin(), run, depth, {}, Depth), run, end);
        run = end;
    }
    return m_surfaces;
}

SceneObject* SurfaceList::HitAt(Vector2 screenPoint) const
{
    // The list runs from back to front, so the search from its end finds the topmost surface
    // first.
    const auto hit = std::find_if(m_surfaces.rbegin(), m_surfaces.rend(),
                                  [&](const Surface& surface) { return surface.IsHitAt(screenPoint); });
    return hit == m_surfaces.rend() ? nullptr : hit->object;
}

void SurfaceList::Visit(SceneObject& object, Surface state, Rect parentRect)
{
    state.object = &object;
    const Transform& transform = object.GetTransform();
    const RectTransform* rect = RectTransform::Find(object);
    // The walk has the parent's rectangle at hand, where the transform and the rectangle alone would climb for it.
    const Vector3 position =
        rect ? transform.AnchoredPosition() + rect->AnchorPointWithin(parentRect) : transform.LocalPosition();
    // Until here the matrix is the parent's; from here on it is this object's, and the children
    // build on it.
    state.projection.toWorld =
        state.projection.toWorld * Matrix4::Trs(position, transform.LocalRotation(), transform.LocalScale());
    if (rect)
        state.rect = rect->RectWithin(parentRect);
    // All components are applied before any surface is added, so a group or mask also affects a
    // drawable that stands before it on the same object.
    for (const auto& component : object.Components().subspan(1)) { // The first is the Transform.
        if (!Inherit(*component, s_roles->Of(*component).inherited, state))
            return;
    }
    AddSurfacesOf(state);
    const Rect childrensParent = rect ? state.rect : parentRect;
    for (const auto& child : object.ChildObjects()) {
        if (child->IsActiveInHierarchy())
            Visit(*child, state, childrensParent);
    }
}

void SurfaceList::AddSurfacesOf(const Surface& state)
{
    const size_t first = m_surfaces.size();
    Color tint = Color::White();
    bool isTarget = false;
    for (const auto& component : state.object->Components().subspan(1)) { // The first is the Transform.
        if (!component->IsEnabled())
            continue;
        const Role role = s_roles->Of(*component);
        if (role.isDrawable) {
            auto* drawable = static_cast<Drawable*>(component.get());
            Surface& surface = m_surfaces.emplace_back(state);
            surface.drawable = drawable;
            // A drawable can decline input, but cannot take it where a group has turned it off.
            surface.takesInput &= drawable->BlocksInput();
        } else if (role.isPointerTarget) {
            isTarget = true;
            if (role.isWidget)
                tint = static_cast<const Widget*>(component.get())->Tint();
        }
    }
    // The tint waits until all components are seen, since a widget may stand after the drawables
    // it colours. It goes to this object's drawables alone: the state that Visit hands to the
    // children does not have it.
    for (Surface& surface : std::span(m_surfaces).subspan(first))
        surface.tint = surface.tint * tint;
    // The input area comes after the object's own drawables and so lies over them, but under its
    // children. It has no drawable, which is how a survey tells it apart.
    if (isTarget)
        m_surfaces.push_back(state);
}

} // namespace Engine
