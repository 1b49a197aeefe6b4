#include "engine/ui/Surfaces.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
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

bool CanBeSeen(const Canvas& canvas)
{
    if (canvas.Space() == CanvasSpace::Screen)
        return true;
    const auto camera = canvas.GetCamera();
    return camera && camera->IsActiveAndEnabled() && camera->WorldToScreenPoint(canvas.GetTransform().Position()).z > 0;
}

/// Applies what a component means for its whole subtree; false if it hides it.
bool Inherit(const Component& component, Surface& state)
{
    const std::type_info& type = typeid(component);
    if (type == typeid(Canvas)) {
        const auto& canvas = static_cast<const Canvas&>(component);
        if (canvas.OverridesSorting()) {
            state.order = canvas.SortingOrder();
            state.clip = WholeScreen();
        }
        return canvas.IsEnabled();
    }
    if (type == typeid(CanvasGroup) && component.IsEnabled()) {
        const auto& group = static_cast<const CanvasGroup&>(component);
        state.tint.a = group.Alpha() * (group.IgnoresParents() ? 1 : state.tint.a);
        state.takesInput = group.BlocksInput() && (group.IgnoresParents() || state.takesInput);
    } else if (type == typeid(Mask) && component.IsEnabled()) {
        state.clip = state.VisibleBounds();
    }
    return true;
}

/// What is in the world lies behind what is on the screen.
std::pair<bool, int> Depth(const Surface& surface)
{
    return {surface.projection.camera == nullptr, surface.order};
}

} // namespace

bool Surface::IsHitAt(Vector2 screenPoint) const
{
    if (!takesInput || !clip.Contains(screenPoint))
        return false;
    const auto local = projection.ToLocal(screenPoint);
    return local && rect.Contains(*local);
}

std::span<const Surface> SurfaceList::Collect()
{
    m_surfaces.clear();
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot() || !CanBeSeen(*canvas))
            continue;
        const SceneObject* parent = canvas->GetSceneObject().ParentObject();
        const Matrix4 toWorld = parent ? parent->GetTransform().LocalToWorld() : Matrix4();
        Visit(canvas->GetSceneObject(), {.projection = {toWorld, canvas->GetCamera().Get()},
                                         .clip = WholeScreen(),
                                         .order = canvas->SortingOrder()});
    }

    // A stable sort that needs no memory. Whole canvases move at once, and there are few.
    for (auto run = m_surfaces.begin(); run != m_surfaces.end();) {
        const auto depth = Depth(*run);
        const auto end = std::find_if(run, m_surfaces.end(), [&](const Surface& next) { return Depth(next) != depth; });
        std::rotate(std::ranges::upper_bound(m_surfaces.begin(), run, depth, {}, Depth), run, end);
        run = end;
    }
    return m_surfaces;
}

SceneObject* SurfaceList::HitAt(Vector2 screenPoint) const
{
    const auto hit = std::find_if(m_surfaces.rbegin(), m_surfaces.rend(),
                                  [&](const Surface& surface) { return surface.IsHitAt(screenPoint); });
    return hit == m_surfaces.rend() ? nullptr : hit->object;
}

void SurfaceList::Visit(SceneObject& object, Surface state)
{
    state.object = &object;
    state.projection.toWorld = state.projection.toWorld * object.GetTransform().LocalToParent();
    if (const RectTransform* rect = RectTransform::Find(object))
        state.rect = rect->GetRect();
    for (const auto& component : object.Components()) {
        if (!Inherit(*component, state))
            return;
    }
    AddSurfacesOf(state);
    for (const auto& child : object.ChildObjects()) {
        if (child->IsActiveInHierarchy())
            Visit(*child, state);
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
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
            Surface& surface = m_surfaces.emplace_back(state);
            surface.drawable = drawable;
            surface.takesInput &= drawable->BlocksInput();
        } else if (dynamic_cast<IPointerTarget*>(component.get())) {
            isTarget = true;
            if (const auto* widget = dynamic_cast<Widget*>(component.get()))
                tint = widget->Tint();
        }
    }
    for (Surface& surface : std::span(m_surfaces).subspan(first))
        surface.tint = surface.tint * tint;
    if (isTarget)
        m_surfaces.push_back(state);
}

} // namespace Engine
