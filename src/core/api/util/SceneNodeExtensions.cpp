/*
 * Walks object and transform trees by recursion, to put a whole branch on one layer or to find a
 * descendant.
 */
#include "core/api/util/SceneNodeExtensions.h"

namespace Tavro {

void SceneNodeExtensions::SetLayer(SceneObject& object, int layer, bool includeChildren)
{
    object.SetLayer(layer);
    if (!includeChildren)
        return;
    for (const auto& child : object.ChildObjects())
        SetLayer(*child, layer, true);
}

Ref<Transform> TransformExtensions::FindRecursive(const Ref<Transform>& transform, std::string_view name)
{
    return FirstChildOrDefault(transform, [name](Transform& child) { return child.ObjectName() == name; });
}

Ref<Transform> TransformExtensions::FirstChildOrDefault(const Ref<Transform>& parent,
                                                        const std::function<bool(Transform&)>& query)
{
    // A null start, also one passed on by FindRecursive, finds nothing.
    if (!parent || !query)
        return nullptr;
    for (const Ref<Transform>& child : parent->Children()) {
        // A child is tested before its own descendants, and those before its next sibling.
        if (query(*child))
            return child;
        if (Ref<Transform> descendant = FirstChildOrDefault(child, query))
            return descendant;
    }
    return nullptr;
}

} // namespace Tavro
