/*
 * Runs actions after a delay, through a single component on an object that survives scene loads.
 * DelayedCall finds or creates that component, which queues the action and enables itself; its
 * update runs whatever is due and disables it once the queue is empty. A process-wide state holds
 * the reference to the component, and a flag that is set when the application quits.
 */
#include "ui/kit/halvorn/HalvornTimer.h"

#include "engine/base/ProcessWide.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"

namespace Nerin {

namespace {

struct TimerState : Object {
    TimerState()
    {
        Application::Quitting() += {this, [this] { isQuitting = true; }};
    }

    Ref<HalvornTimerComponent> component;
    bool isQuitting = false;
};

ProcessWide<TimerState> s_state;

const Ref<HalvornTimerComponent>& TimerComponent()
{
    Ref<HalvornTimerComponent>& component = s_state->component;
    if (!component)
        component = Scenes::FindComponent<HalvornTimerComponent>();
    // While the application quits no new object is made. The caller then gets an empty reference,
    // and the action is dropped.
    if (!component && !s_state->isQuitting) {
        const Ref<SceneObject> object = SceneObject::Create("HalvornTimer");
        Scenes::KeepAcrossLoads(*object);
        component = object->AddComponent<HalvornTimerComponent>();
    }
    return component;
}

} // namespace

void HalvornTimerComponent::DelayedCall(float delay, Callback<> action, Ref<Component> target,
                                        bool forceEvenIfTargetIsInactive)
{
    SetEnabled(true);
    m_delayedActions.push_back(
        {Time::UnscaledNow() + delay, std::move(action), std::move(target), forceEvenIfTargetIsInactive});
}

void HalvornTimerComponent::OnUpdate()
{
    // What an action adds lies beyond `count`, and so waits for the next update.
    for (size_t i = 0, count = m_delayedActions.size(); i < count;) {
        if (m_delayedActions[i].TimeToExecute > Time::UnscaledNow()) {
            ++i;
            continue;
        }
        // Moved out and erased before it runs, because the action may add to the list and so
        // reallocate it. The index stays, since the next entry has slid into its place.
        const DelayedAction due = std::move(m_delayedActions[i]);
        m_delayedActions.erase(m_delayedActions.begin() + static_cast<ptrdiff_t>(i));
        --count;
        // The entry has already left the list, so an action whose target is inactive now is not
        // tried again.
        if (due.ForceEvenIfTargetIsInactive || (due.Target && due.Target->GetSceneObject().IsActiveInHierarchy()))
            due.Action();
    }
    if (m_delayedActions.empty())
        SetEnabled(false);
}

void HalvornTimer::DelayedCall(float delay, Callback<> action, Ref<Component> actionTarget,
                               bool forceEvenIfObjectIsInactive)
{
    if (const Ref<HalvornTimerComponent>& timer = TimerComponent())
        timer->DelayedCall(delay, std::move(action), std::move(actionTarget), forceEvenIfObjectIsInactive);
}

void HalvornTimer::AtEndOfFrame(Callback<> action, Ref<Component> actionTarget, bool forceEvenIfObjectIsInactive)
{
    DelayedCall(0, std::move(action), std::move(actionTarget), forceEvenIfObjectIsInactive);
}

bool HalvornTimer::IsFirstFrame()
{
    return Time::FrameCount() < 2;
}

bool HalvornTimer::IsQuitting()
{
    return s_state->isQuitting;
}

// Touching the state is enough, as its constructor subscribes to the quitting event.
void HalvornTimer::OnLoad()
{
    *s_state;
}

} // namespace Nerin
