#include "ui/kit/Relayout.h"

#include "engine/ui/layout/LayoutGroup.h"

namespace Nerin {

void RebuildGroupsBelow(const SceneObject& object)
{
    for (const Ref<LayoutGroup>& group : object.GetComponentsInChildren<LayoutGroup>()) {
        if (group)
            Layouts::RebuildNow(group->GetRectTransform());
    }
}

Routine RebuildNextFrame(Ref<RectTransform> rectTransform)
{
    co_await NextFrame();
    if (rectTransform)
        Layouts::RebuildNow(*rectTransform);
}

} // namespace Nerin
