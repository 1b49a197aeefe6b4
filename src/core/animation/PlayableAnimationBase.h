#pragma once

#include "engine/animation/Animator.h"

namespace Tavro {

/// An animator parameter to set, with its value as text.
struct AnimationOption {
    static void Describe(TypeBuilder<AnimationOption>& type);

    /// A value that does not parse sets nothing.
    void ApplyTo(Animator& animator) const;

    AnimatorParameterType ParameterType{};
    std::string Name;
    std::string Value;
};

/// The base of components that play one animator trigger, with further parameters and a delay.
class PlayableAnimationBase : public Component {
public:
    static void Describe(TypeBuilder<PlayableAnimationBase>& type);

    const std::string& AnimationTriggerName() const { return m_animationTriggerName; }
    float DelayInSeconds() const { return m_delayInSeconds; }

    /// Sets the options now, and the trigger after the delay.
    virtual void Play();

protected:
    /// Asked at the start if content gave no animator.
    virtual Ref<Animator> GetAnimator();
    void OnStart() override;

    Ref<Animator> m_animator;

private:
    Routine TriggerAfterDelay();
    void Trigger();

    std::string m_animationTriggerName;
    float m_delayInSeconds = 0;
    std::vector<AnimationOption> m_additionalAnimationOptions;
};

} // namespace Tavro
