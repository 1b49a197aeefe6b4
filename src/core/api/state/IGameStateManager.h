#pragma once

#include "core/api/state/GameState.h"
#include "engine/object/Object.h"

namespace Tavro {

/// Holds the client's mode. A change is announced, then its assets and scene are brought in, then it is committed.
class IGameStateManager : public virtual Object {
public:
    /// During a change this is already the state being entered.
    virtual GameState CurrentState() const = 0;
    virtual GameState PreviousState() const = 0;

    /// Announces the state, also when it is the one in force. The map first waits for the location permission.
    virtual void SetState(GameState state) = 0;
    virtual void RevertToPreviousState() = 0;
    virtual void CommitCurrentState() = 0;
    /// The hard reset after lost connectivity.
    virtual void ResetToMap() = 0;
};

} // namespace Tavro
