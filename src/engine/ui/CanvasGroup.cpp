/*
 * Describes the fields of a group and decides whether the groups from an object upwards let it
 * react.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type)
{
    type.Field<&CanvasGroup::m_alpha>("alpha")
        .Field<&CanvasGroup::m_isInteractable>("interactable")
        .Field<&CanvasGroup::m_blocksInput>("blocksInput")
        .Field<&CanvasGroup::m_ignoresParents>("ignoreParents");
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    for (const SceneObject* step = &object; step; step = step->ParentObject()) {
        const auto group = step->GetComponent<CanvasGroup>();
        // Disabled groups are passed over. An interactable group that ignores its parents ends the
        // walk with true, whatever lies above it.
        if (group && group->IsEnabled() && (!group->m_isInteractable || group->m_ignoresParents))
            return group->m_isInteractable;
    }
    return true;
}

} // namespace Engine
