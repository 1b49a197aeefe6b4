/*
 * Plays effects as an animator state's time passes their trigger times. Entering the state chooses
 * the triggers, authored here or looked up on the model, and resets the remembered time. Each
 * update then plays those that lie between the last time and the present one.
 */
#include "core/animation/PlayEffectStateMachineBehavior.h"

#include "core/animation/AnimationEffectController.h"
#include "core/api/effects/IEffectPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void PlayEffectStateMachineBehavior::Describe(TypeBuilder<PlayEffectStateMachineBehavior>& type)
{
    type.Field<&PlayEffectStateMachineBehavior::m_triggerType>()
        .Field<&PlayEffectStateMachineBehavior::m_triggers>()
        .Field<&PlayEffectStateMachineBehavior::m_eventID>();
}

void PlayEffectStateMachineBehavior::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int)
{
    // Lies below 0, so that a trigger at time 0 passes the strict comparison in the first update.
    m_prevNormalizedTime = -1;
    if (!m_effectController)
        m_effectController = animator.GetComponent<IEffectPlayer>();
    if (!m_effectController)
        LogError("Animation Effect Error: couldn't find a valid EffectController on '{}'", animator.ObjectName());

    // In the dynamic case an unknown event id empties the list, so no triggers of an earlier entry
    // stay behind.
    if (m_triggerType != TriggerType::Dynamic)
        m_effectTriggers = m_triggers;
    else if (const auto events = animator.GetComponent<AnimationEffectController>())
        events->TryGetTriggerInfo(m_eventID, m_effectTriggers);
    else
        LogError("Animation Effect Error: couldn't find a valid AnimationEffectController on '{}'",
                 animator.ObjectName());
}

void PlayEffectStateMachineBehavior::OnStateUpdate(Animator&, const AnimatorStateInfo& stateInfo, int)
{
    // Drops the whole part: 2.25 becomes 0.25, which can be compared with the trigger times.
    const float time = stateInfo.normalizedTime - std::trunc(stateInfo.normalizedTime);
    for (const EffectAnimationTriggerInfo& trigger : m_effectTriggers) {
        // The lower bound is open and the upper one closed. Going from 0.2 to 0.4 plays a trigger
        // at 0.4, and going on to 0.5 does not play it again.
        if (m_effectController && m_prevNormalizedTime < trigger.TriggerTime && trigger.TriggerTime <= time)
            m_effectController->PlayEffect(trigger.EffectPrefab, trigger.SpawnpointId);
    }
    m_prevNormalizedTime = time;
}

} // namespace Tavro
