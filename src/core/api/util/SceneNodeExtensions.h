#pragma once

#include "engine/scene/SceneObject.h"

namespace Tavro {

namespace SceneNodeExtensions {

void SetLayer(SceneObject& object, int layer, bool includeChildren);

}

/// Both search the descendants, depth first.
namespace TransformExtensions {

Ref<Transform> FindRecursive(const Ref<Transform>& transform, std::string_view name);
Ref<Transform> FirstChildOrDefault(const Ref<Transform>& parent, const std::function<bool(Transform&)>& query);

} // namespace TransformExtensions

} // namespace Tavro
