/*
 * Points a view at a prefab or at an existing instance, draws it at once, and whitens its image
 * again some frames later through a routine on the caller.
 */
#include "ui/api/util/ComponentExtensions.h"

#include "engine/graphics/Camera.h"
#include "ui/kit/halvorn/Halvorn.h"

namespace Tavro::ComponentExtensions {

namespace {

Routine WhitenAfter(int frames, Ref<Nerin::Halvorn> view)
{
    while (frames-- > 0)
        co_await NextFrame();
    // The view may have been destroyed during the wait.
    if (view)
        view->SetImageColor(Color::White());
}

void Display(Component& caller, Nerin::Halvorn& view, int framesToSettle)
{
    view.SetImageColor(Color::White());
    view.UpdateDisplay(true);
    // An inactive caller gets only the immediate display.
    if (caller.GetSceneObject().IsActiveInHierarchy())
        caller.StartRoutine(WhitenAfter(framesToSettle, view));
}

} // namespace

void ConfigureHalvorn(Component& caller, Nerin::Halvorn& view, const Ref<Transform>& prefab)
{
    view.SetObjectPrefab(prefab);
    Display(caller, view, 1);
}

void ConfigureHalvorn(Component& caller, Nerin::Halvorn& view, const Ref<SceneObject>& instance,
                      const Ref<Camera>& camera)
{
    view.SetInstantiatedObject(instance);
    // Without a camera the view keeps the one it has.
    if (camera)
        view.SetCustomCamera(camera);
    // An instance is given two frames to settle, a prefab one.
    Display(caller, view, 2);
}

} // namespace Tavro::ComponentExtensions
