#pragma once

#include "engine/ui/RectTransform.h"

namespace Nerin {

/// Lays out every active layout group on the object and below it, now.
void RebuildGroupsBelow(const SceneObject& object);
Routine RebuildNextFrame(Ref<RectTransform> rectTransform);

} // namespace Nerin
