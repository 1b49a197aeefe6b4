/*
 * Passes the exit of an animator state on to a listener found through the animator's object, so
 * that the state needs no reference of its own.
 */
#include "core/animation/OnExitAnimationDispatcher.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void OnExitAnimationDispatcher::Describe(TypeBuilder<OnExitAnimationDispatcher>& type)
{
    type.NoMembers();
}

void OnExitAnimationDispatcher::OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layer)
{
    // Without a listener the exit goes unreported, with no error.
    if (const auto listener = animator.GetComponentInParent<IAnimationStateExitListener>())
        listener->OnAnimationStateExit(animator, stateInfo, layer);
}

} // namespace Tavro
