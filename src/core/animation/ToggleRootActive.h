#pragma once

#include "engine/animation/StateBehaviour.h"

namespace Tavro {

/// Switches the animator's own object on or off when its state is entered or left.
class ToggleRootActive final : public StateBehaviour {
public:
    enum class ToggleEvent { None, OnEnter, OnExit };

    static void Describe(TypeBuilder<ToggleRootActive>& type);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override
    {
        Toggle(animator, ToggleEvent::OnEnter);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override
    {
        Toggle(animator, ToggleEvent::OnExit);
    }

private:
    void Toggle(Animator& animator, ToggleEvent event) const;

    ToggleEvent m_toggleEvent = ToggleEvent::None;
    bool m_targetState = false;
};

} // namespace Tavro
