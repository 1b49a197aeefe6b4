/*
 * Sets off one animator trigger, with further parameters whose values are authored as text. Play
 * applies the options first and then reaches Trigger, either directly or through a routine that
 * waits, so the parameters are in place when the trigger is set. Without an animator, both steps
 * do nothing.
 */
#include "core/animation/PlayableAnimationBase.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void AnimationOption::Describe(TypeBuilder<AnimationOption>& type)
{
    type.Field<&AnimationOption::ParameterType>().Field<&AnimationOption::Name>().Field<&AnimationOption::Value>();
}

void AnimationOption::ApplyTo(Animator& animator) const
{
    switch (ParameterType) {
    case AnimatorParameterType::Float:
        if (const auto value = Text::Parse<float>(Value))
            animator.SetFloat(Name, *value);
        break;
    case AnimatorParameterType::Int:
        if (const auto value = Text::Parse<int>(Value))
            animator.SetInteger(Name, *value);
        break;
    case AnimatorParameterType::Bool:
        if (const auto value = Text::Parse<bool>(Value))
            animator.SetBool(Name, *value);
        break;
    case AnimatorParameterType::Trigger:
        // A trigger carries no value, so the text is not read.
        animator.SetTrigger(Name);
        break;
    }
}

void PlayableAnimationBase::Describe(TypeBuilder<PlayableAnimationBase>& type)
{
    // May be left empty, because OnStart then asks GetAnimator.
    type.Field<&PlayableAnimationBase::m_animator>(Optional)
        .Field<&PlayableAnimationBase::m_animationTriggerName>()
        .Field<&PlayableAnimationBase::m_delayInSeconds>()
        .Field<&PlayableAnimationBase::m_additionalAnimationOptions>()
        .Method<&PlayableAnimationBase::Play>();
}

Ref<Animator> PlayableAnimationBase::GetAnimator()
{
    // Looks on this component's own object; a derived class can override it to look elsewhere.
    return GetComponent<Animator>();
}

void PlayableAnimationBase::OnStart()
{
    if (!m_animator)
        m_animator = GetAnimator();
}

void PlayableAnimationBase::Play()
{
    if (m_animator) {
        for (const AnimationOption& option : m_additionalAnimationOptions)
            option.ApplyTo(*m_animator);
    }
    // A delay of 0 or less sets the trigger within this call.
    if (m_delayInSeconds > 0)
        StartRoutine(TriggerAfterDelay());
    else
        Trigger();
}

// Play does not cancel a routine that is still waiting, so a second call during the delay starts
// another.
Routine PlayableAnimationBase::TriggerAfterDelay()
{
    co_await WaitSeconds(m_delayInSeconds);
    Trigger();
}

void PlayableAnimationBase::Trigger()
{
    if (m_animator)
        m_animator->SetTrigger(m_animationTriggerName);
}

} // namespace Tavro
