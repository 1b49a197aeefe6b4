#pragma once

#include "core/api/state/IGameStateManager.h"
#include "engine/object/Ref.h"

namespace Tavro {

class IFTUEState;
class IPermissionsManager;
class SignalBus;

/// Holds the state and signals its changes. The asset contexts and the scene transition do the work between the two
/// signals.
class GameStateManager final : public IGameStateManager {
public:
    static void Describe(TypeBuilder<GameStateManager>& type);

    GameState CurrentState() const override { return m_currentState; }
    GameState PreviousState() const override { return m_previousState; }

    void SetState(GameState state) override;
    void RevertToPreviousState() override { SetState(m_previousState); }
    void CommitCurrentState() override;
    void ResetToMap() override;

private:
    void FinishSetState(GameState state);

    GameState m_currentState = GameState::None;
    GameState m_previousState = GameState::None;
    Ref<SignalBus> m_signalBus;
    Ref<IFTUEState> m_ftueManager;
    Ref<IPermissionsManager> m_permissionsManager;
};

} // namespace Tavro
