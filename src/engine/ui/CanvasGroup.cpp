#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type)
{
    type.Field("alpha", &CanvasGroup::m_alpha)
        .Field("interactable", &CanvasGroup::m_isInteractable)
        .Field("blocksInput", &CanvasGroup::m_blocksInput)
        .Field("ignoreParents", &CanvasGroup::m_ignoresParents);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    for (const SceneObject* step = &object; step; step = step->ParentObject()) {
        const auto group = step->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && (!group->m_isInteractable || group->m_ignoresParents))
            return group->m_isInteractable;
    }
    return true;
}

} // namespace Engine
