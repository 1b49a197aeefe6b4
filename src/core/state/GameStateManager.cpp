/*
 * Changes state in two signalled steps: SetState records the new state and fires the will-change
 * signal, and CommitCurrentState later fires the did-change signal with the same pair. Entering
 * the map may first wait for a permission answer, so the old state can still be current when
 * SetState returns.
 */
#include "core/state/GameStateManager.h"

#include "account/api/ftue/IFTUEState.h"
#include "core/api/permissions/IPermissionsManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/GameStateSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void GameStateManager::Describe(TypeBuilder<GameStateManager>& type)
{
    type.Inject(&GameStateManager::m_signalBus)
        .Inject(&GameStateManager::m_ftueManager)
        .Inject(&GameStateManager::m_permissionsManager);
}

void GameStateManager::SetState(GameState state)
{
    if (state != GameState::Map || m_permissionsManager->IsAuthorized(Permission::FineLocation)) {
        FinishSetState(state);
        return;
    }
    // The map is entered whatever the answer.
    m_permissionsManager->RequestPermission(Permission::FineLocation,
                                            {this, [this, state](PermissionStatus) { FinishSetState(state); }});
}

void GameStateManager::FinishSetState(GameState state)
{
    // Combat followed by Map during the tutorial gives FTUEMap as the current state and Combat as
    // the previous one.
    if (state == GameState::Map && m_currentState == GameState::Combat && m_ftueManager->FTUEIsActive())
        state = GameState::FTUEMap;
    // Setting the state already held must not overwrite the previous one, or RevertToPreviousState
    // would have nowhere to go back to. The signal below fires even then.
    if (state != m_currentState)
        m_previousState = std::exchange(m_currentState, state);
    m_signalBus->Fire(GameStateWillChangeSignal{.CurrentState = m_currentState, .PreviousState = m_previousState});
}

void GameStateManager::CommitCurrentState()
{
    m_signalBus->Fire(GameStateDidChangeSignal{.CurrentState = m_currentState, .PreviousState = m_previousState});
}

void GameStateManager::ResetToMap()
{
    m_signalBus->Fire(GameStateDidHardResetSignal{.CurrentState = m_currentState, .PreviousState = GameState::Map});
    // The tutorial restarts itself on the signal.
    if (!m_ftueManager->FTUEIsActive())
        SetState(GameState::Map);
}

} // namespace Tavro
