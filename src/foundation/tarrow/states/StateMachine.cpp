/*
 * Keeps states by type and moves between them, with every change of the current state going
 * through ChangeState. Current and previous are owned apart from the map, so they outlive their
 * removal from it.
 */
#include "foundation/tarrow/states/StateMachine.h"

#include "engine/base/Error.h"

namespace Tarrow {

void StateMachine::AddState(const Type& key, std::shared_ptr<State> state)
{
    if (!state)
        throw ArgumentError("StateMachine: No state was given for '{}'", key.FullName());
    if (!m_states.emplace(&key, state).second)
        throw ArgumentError("StateMachine: A state of type '{}' has already been added", key.FullName());
    // Set only once the insertion has succeeded, so a state refused as a duplicate is not tied to
    // this machine.
    state->StateMachine = this;
}

void StateMachine::RemoveState(const Type& key)
{
    GetState(key)->StateMachine = nullptr;
    m_states.erase(&key);
}

std::shared_ptr<State> StateMachine::GetState(const Type& key) const
{
    const auto found = m_states.find(&key);
    if (found == m_states.end())
        throw KeyNotFoundError("StateMachine: There is no state of type '{}'", key.FullName());
    return found->second;
}

void StateMachine::SetState(const Type& key)
{
    try {
        ChangeState(GetState(key));
    } catch (const KeyNotFoundError&) {
        std::throw_with_nested(KeyNotFoundError("StateMachine: Couldn't change to state: '{}.'", key.FullName()));
    }
}

void StateMachine::Tick()
{
    // This copy keeps the state and its list of links alive even if a condition changes the
    // current state.
    const auto state = CurrentState();
    if (!state)
        return;
    for (size_t i = 0; i < state->StateLinks().size(); ++i) {
        if (const auto link = state->StateLinks()[i]; link->IsSatisfied()) {
            ChangeState(link->NextState());
            break;
        }
    }
    CurrentState()->Tick();
}

void StateMachine::ChangeState(std::shared_ptr<State> nextState)
{
    // Changing to the current state runs neither Exit nor Enter. Null passes here as well while no
    // state is current, so reverting a fresh machine does nothing; otherwise null throws below,
    // before the current state has exited.
    if (nextState == m_currentState)
        return;
    if (!nextState)
        throw InvalidOperationError("StateMachine: There is no state to change to");
    if (const auto leaving = CurrentState())
        leaving->Exit();
    // During Exit the machine still reports the state being left; by the time Enter runs, it
    // reports the new one.
    m_previousState = std::exchange(m_currentState, nextState);
    nextState->Enter();
}

} // namespace Tarrow
