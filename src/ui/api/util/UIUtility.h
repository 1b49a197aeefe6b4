#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavro::UIUtility {

/// The mouse, or any finger.
bool IsPointerOverUIElement();

/// Destroys the object of every active T on the root's object and below it.
template <class T>
void ResetViews(const Component& root)
{
    for (const Ref<T>& view : root.GetComponentsInChildren<T>())
        Destroy(view->GetSceneObject());
}

/// Also empties the caller's list of them.
template <class T>
void ResetViews(const Component& root, std::vector<Ref<T>>& views)
{
    ResetViews<T>(root);
    views.clear();
}

} // namespace Tavro::UIUtility
