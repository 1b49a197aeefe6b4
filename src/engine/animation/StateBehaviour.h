#pragma once

#include "engine/object/Object.h"

#include <string_view>

namespace Engine {

class Animator;

/// Where an animator's layer is.
struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0; ///< Grows by 1 with each length of the state, also if it does not loop.
    float length = 0;
    bool loops = false;
};

/// Authored on a state. Each animator has copies of its own, injected like the components of its object.
class StateBehaviour : public virtual Object {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

} // namespace Engine
