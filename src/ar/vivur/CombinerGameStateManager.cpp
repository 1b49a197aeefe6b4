/*
 * Runs the fight's state machine over the injected state objects. Requests from callers, from the
 * win and lose signals and from states themselves go into one queue, which the outermost request
 * drains. For each change the old state exits, the new one enters, and then the change signal
 * fires. The first tick with no state in force asks for the initial one.
 */
#include "ar/vivur/CombinerGameStateManager.h"

#include "ar/vivur/VivurCombatSignals.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"

namespace Tavro {

void CombinerGameStateManager::Describe(TypeBuilder<CombinerGameStateManager>& type)
{
    type.Inject(&CombinerGameStateManager::m_signalBus)
        .Inject(&CombinerGameStateManager::m_boundStates)
        .AfterInject(&CombinerGameStateManager::OnInject);
}

void CombinerGameStateManager::OnInject()
{
    // Null entries are skipped, and if two objects share a state id the first one bound is kept.
    for (const auto& state : m_boundStates)
        if (state)
            m_states.try_emplace(state->StateID(), state);
}

CombinerGameState CombinerGameStateManager::CurrentStateID() const
{
    return m_currentState ? m_currentState->StateID() : CombinerGameState::None;
}

void CombinerGameStateManager::SetState(CombinerGameState state)
{
    const auto found = m_states.find(state);
    if (found == m_states.end())
        return;
    m_requestedStateChanges.push_back(found->second);
    // A request made from an enter, an exit or a signal listener stops here and is picked up by
    // the loop already running. When Initialize asks for ARSetup while entering, the signal for
    // Initialize still fires before ARSetup is entered.
    if (m_isResolvingStateChange)
        return;
    m_isResolvingStateChange = true;
    while (!m_requestedStateChanges.empty()) {
        // Held by its own reference, since the queue's element is destroyed by the pop.
        const Ref<ICombinerGameState> next = m_requestedStateChanges.front();
        m_requestedStateChanges.pop_front();
        // Compared when its turn comes, not when asked for: two queued Win requests enter Win
        // once.
        if (next == m_currentState || !next)
            continue;
        const CombinerGameState previous = CurrentStateID();
        if (m_currentState)
            m_currentState->OnExit();
        // Set before entering, so that code run by the new state already sees it as the current
        // one.
        m_currentState = next;
        m_currentState->OnEnter();
        m_signalBus->Fire(CombinerGameStateDidChangeSignal{next->StateID(), previous});
    }
    m_isResolvingStateChange = false;
}

void CombinerGameStateManager::Tick()
{
    if (CurrentStateID() == CombinerGameState::None)
        SetState(CombinerGameState::Initialize);
}

void CombinerGameStateManager::OnSignalFired(const VivurCombatPlayersDidWinSignal&)
{
    SetState(CombinerGameState::Win);
}

void CombinerGameStateManager::OnSignalFired(const VivurCombatPlayersDidLoseSignal&)
{
    SetState(CombinerGameState::Lose);
}

} // namespace Tavro
