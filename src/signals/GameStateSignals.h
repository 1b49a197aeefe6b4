/*
 * Plain records that carry a mode change as a pair of values, the current GameState beside the
 * previous one.
 */
#pragma once

#include "core/api/state/GameState.h"

// Signals about the client's modes.

namespace Tavro {

struct GameStateDidChangeSignal {
    GameState CurrentState{};
    GameState PreviousState{};
};

struct GameStateDidHardResetSignal {
    GameState CurrentState{};
    GameState PreviousState{};
};

struct GameStateWillChangeSignal {
    GameState CurrentState{};
    GameState PreviousState{};
};

} // namespace Tavro
