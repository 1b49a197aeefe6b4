#pragma once

#include "di/Lifecycle.h"
#include "engine/object/Ref.h"
#include "signals/ISignalListener.h"

#include <deque>
#include <map>
#include <vector>

namespace Tavro {

class SignalBus;
struct VivurCombatPlayersDidLoseSignal;
struct VivurCombatPlayersDidWinSignal;

/// The vivur fight's own states inside its scene.
enum class CombinerGameState : int32_t {
    None = 0,
    Initialize = 1,
    ARSetup = 2,
    HostCombatSetup = 3,
    InCombat = 4,
    Win = 5,
    Lose = 6,
    Leave = 7,
};

/// One state of the fight: what it does on entering and leaving.
class ICombinerGameState : public virtual Object {
public:
    virtual CombinerGameState StateID() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

class CombinerGameStateBase : public ICombinerGameState {
public:
    void OnEnter() override {}
    void OnExit() override {}
};

/// Holds one object per state and applies requested changes in order; a change asked for during another waits for
/// it and its signal.
class CombinerGameStateManager final : public ITickable,
                                       public ISignalListener<VivurCombatPlayersDidWinSignal>,
                                       public ISignalListener<VivurCombatPlayersDidLoseSignal> {
public:
    static void Describe(TypeBuilder<CombinerGameStateManager>& type);

    const Ref<ICombinerGameState>& CurrentState() const { return m_currentState; }
    CombinerGameState CurrentStateID() const;
    /// An unknown state is ignored; the state in force is not entered again.
    void SetState(CombinerGameState state);

    void Tick() override;
    void OnSignalFired(const VivurCombatPlayersDidWinSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayersDidLoseSignal& signal) override;

private:
    void OnInject();

    Ref<SignalBus> m_signalBus;
    std::vector<Ref<ICombinerGameState>> m_boundStates;
    std::map<CombinerGameState, Ref<ICombinerGameState>> m_states;
    std::deque<Ref<ICombinerGameState>> m_requestedStateChanges;
    Ref<ICombinerGameState> m_currentState;
    bool m_isResolvingStateChange = false;
};

} // namespace Tavro
