#pragma once

#include "engine/math/Curve.h"
#include "ui/kit/layout/UIAnimatedProperty.h"

namespace Nerin {

class UILayout;

/// The property writes made within one action, played from their old values to the written ones.
class UILayoutAnimation {
public:
    /// The innermost one whose action is running, or null.
    static UILayoutAnimation* AnimationUnderDefinition();

    UILayoutAnimation(float duration, float delay, std::optional<Curve> customCurve, Callback<> completionAction,
                      Ref<UILayout> owner);
    UILayoutAnimation(const UILayoutAnimation&) = delete;

    /// Records the action's writes. With neither delay nor duration, the animation completes within the call.
    void Define(const Callback<>& animAction);

    bool IsComplete() const { return m_completed; }
    const Ref<UILayout>& Owner() const { return m_owner; }
    bool CanAnimate() const;

    // These apply to the members that follow.
    void AddDelay(float extraDelay);
    void AddDuration(float extraDuration);

    void AddCustomAnim(Callback<void(float)> customAnim);
    void RemovePropertyAnim(const UIAnimatedMember& member);

    /// Takes the property over, also from another animation.
    template <class T>
    void SetupPropertyAnim(UILayoutProperty<T>& property)
    {
        UIAnimatedProperty<T>* current = property.AnimatedProperty;
        if (current && current->Animation == this) {
            current->StartValue = property.Value();
            return;
        }
        if (current)
            current->Animation->RemovePropertyAnim(*current);
        Add(UIAnimatedProperty<T>::Bind(property, *this));
    }

    /// One frame of unscaled time.
    void Update();
    void CompleteImmediate();
    /// Leaves the values where they are, and forgets the completion.
    void Cancel();

private:
    void Add(std::shared_ptr<UIAnimatedMember> member);
    template <class Visit>
    void ForEachMember(Visit visit);
    float EasedProgress(const UIAnimatedMember& member) const;
    void RemoveAnimFromAllProperties();
    void Done();

    std::vector<std::shared_ptr<UIAnimatedMember>> m_properties; ///< A member that was taken over leaves a null.
    float m_time = 0;
    float m_duration;
    float m_delay;
    float m_maxDuration;
    float m_maxDelay;
    std::optional<Curve> m_customCurve;
    Callback<> m_completionAction;
    Ref<UILayout> m_owner;
    bool m_completed = false;
};

} // namespace Nerin
