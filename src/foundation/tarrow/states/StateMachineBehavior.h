#pragma once

#include "engine/scene/Component.h"
#include "foundation/tarrow/states/StateMachine.h"

namespace Tarrow {

/// A state machine on a scene object, ticked once a frame.
class StateMachineBehavior : public Component, public StateMachine {
public:
    static void Describe(TypeBuilder<StateMachineBehavior>& type);

protected:
    void OnUpdate() override { Tick(); }
};

} // namespace Tarrow
