#pragma once

#include "engine/scene/Component.h"

namespace Nerin {

/// An action that waits for a moment of unscaled time.
struct DelayedAction {
    float TimeToExecute = 0;
    Callback<> Action;
    Ref<Component> Target;
    bool ForceEvenIfTargetIsInactive = false;
};

/// An action that waits on an authoring tool's clock.
struct DelayedEditorAction {
    double TimeToExecute = 0;
    Callback<> Action;
    Ref<Component> ActionTarget;
    bool ForceEvenIfTargetIsGone = false;
};

} // namespace Nerin
