#pragma once

#include "ui/kit/DelayedAction.h"

namespace Nerin {

/// Runs delayed actions on unscaled time. It is enabled only while some are waiting.
class HalvornTimerComponent final : public Component {
public:
    void DelayedCall(float delay, Callback<> action, Ref<Component> target, bool forceEvenIfTargetIsInactive);

private:
    void OnUpdate() override;

    std::vector<DelayedAction> m_delayedActions;
};

/// Defers small steps of the 3-D views.
namespace HalvornTimer {

/// Unless forced, the action is dropped if its target is inactive or gone when its time comes.
void DelayedCall(float delay, Callback<> action, Ref<Component> actionTarget, bool forceEvenIfObjectIsInactive = false);
/// At the timer's next update.
void AtEndOfFrame(Callback<> action, Ref<Component> actionTarget, bool forceEvenIfObjectIsInactive = false);

bool IsFirstFrame();
bool IsQuitting();
/// Begins to listen for the application's end. Any use of the timer or of a 3-D view does this.
void OnLoad();

// clang-format off
inline Wait GetWaitForSecondsRealtimeInstruction(float seconds) { return WaitRealSeconds(seconds); }
inline Wait GetWaitForSecondsInstruction(float seconds) { return WaitSeconds(seconds); }
// clang-format on

} // namespace HalvornTimer

} // namespace Nerin
