/*
 * Applies the authored active state on the one event that content chose; the enter and exit
 * handlers both go through Toggle, which filters them.
 */
#include "core/animation/ToggleRootActive.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void ToggleRootActive::Describe(TypeBuilder<ToggleRootActive>& type)
{
    type.Field<&ToggleRootActive::m_toggleEvent>().Field<&ToggleRootActive::m_targetState>();
}

void ToggleRootActive::Toggle(Animator& animator, ToggleEvent event) const
{
    // None is never passed in, so the default setting switches nothing.
    if (event == m_toggleEvent)
        animator.GetSceneObject().SetActive(m_targetState);
}

} // namespace Tavro
