#pragma once

#include "core/api/state/IGameStateManager.h"

namespace Tavro {

/// Holds a game state, and changes it with no ceremony.
struct TestGameStates final : IGameStateManager {
    GameState CurrentState() const override { return state; }
    GameState PreviousState() const override { return GameState::None; }
    void SetState(GameState next) override { state = next; }
    void RevertToPreviousState() override {}
    void CommitCurrentState() override {}
    void ResetToMap() override { state = GameState::Map; }

    GameState state = GameState::Authentication;
};

} // namespace Tavro
