/*
 * Drives playback actions one after another or as a group. ActionList::Tick starts an action when
 * it first reaches it and ticks it in the same frame, then stops and erases it if it has finished,
 * or ends the pass if it is unfinished and blocking. ParallelAction passes Start, Tick and Stop on
 * to its whole group, and TimedAction adds a time-out to an action's own end.
 */
#include "combat/playback/actions/ActionList.h"

namespace Tavro {

namespace {

std::vector<Ref<IAction>> RefsOf(const auto& actions)
{
    std::vector<Ref<IAction>> refs;
    refs.reserve(actions.size());
    for (const ActionPtr& action : actions)
        refs.emplace_back(action.get());
    return refs;
}

} // namespace

std::vector<Ref<IAction>> ActionList::Actions() const
{
    return RefsOf(m_actions);
}

void ActionList::AddLast(ActionPtr action)
{
    m_actions.push_back(std::move(action));
}

void ActionList::AddFirst(ActionPtr action)
{
    m_actions.push_front(std::move(action));
}

void ActionList::Tick()
{
    for (auto node = m_actions.begin(); node != m_actions.end();) {
        // Taken before the action runs, as erasing a node makes its iterator unusable. An action
        // appended while the last one ticks waits for the next Tick, since next is already the
        // end.
        const auto next = std::next(node);
        IAction& action = **node;
        if (!action.IsRunning())
            action.Start();
        action.Tick();
        if (action.IsFinished()) {
            action.Stop();
            m_actions.erase(node);
        } else if (action.IsBlocking()) {
            return;
        }
        node = next;
    }
}

void ActionList::Clear()
{
    // Taken out first: a Stop may add to the list or clear it again.
    std::list<ActionPtr> actions = std::move(m_actions);
    m_actions.clear();
    for (const ActionPtr& action : actions) {
        if (!action->IsFinished())
            action->Stop();
    }
}

ParallelAction::ParallelAction(std::vector<ActionPtr> actions)
    : m_actions(std::move(actions))
{
}

std::vector<Ref<IAction>> ParallelAction::Actions() const
{
    return RefsOf(m_actions);
}

void ParallelAction::Start()
{
    m_isRunning = true;
    for (const ActionPtr& action : m_actions) {
        if (action)
            action->Start();
    }
}

void ParallelAction::Tick()
{
    // Assumed done until an unfinished action says otherwise, so an empty group finishes in its
    // first tick.
    m_isFinished = true;
    for (const ActionPtr& action : m_actions) {
        if (!action)
            continue;
        action->Tick();
        if (!action->IsFinished())
            m_isFinished = false;
    }
}

void ParallelAction::Stop()
{
    m_isFinished = true;
    for (const ActionPtr& action : m_actions) {
        if (action)
            action->Stop();
    }
}

bool TimedAction::IsFinished() const
{
    // Without a time-out only m_isFinished can end the action.
    return m_isFinished || (m_actionTimeoutSeconds && m_actionTimer.HasElapsed(*m_actionTimeoutSeconds));
}

void TimedAction::Start()
{
    m_isFinished = false;
    m_actionTimer.Start();
}

} // namespace Tavro
