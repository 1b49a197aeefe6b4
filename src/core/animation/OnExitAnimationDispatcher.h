#pragma once

#include "engine/animation/StateBehaviour.h"

namespace Tavro {

/// A component on an animator's object, or above it, that hears when certain states are left.
class IAnimationStateExitListener : public virtual Object {
public:
    virtual void OnAnimationStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) = 0;
};

/// Reports the exit of its state to the nearest listener.
class OnExitAnimationDispatcher final : public StateBehaviour {
public:
    static void Describe(TypeBuilder<OnExitAnimationDispatcher>& type);

    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layer) override;
};

} // namespace Tavro
