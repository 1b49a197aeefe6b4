#pragma once

#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"

namespace Tavro {

/// A component that is in one state at a time. The first state, T's default, is not entered.
template <class T>
class StateMachine : public Component {
public:
    const T& CurrentState() const { return m_currentState; }
    const T& PreviousState() const { return m_previousState; }
    /// The time spent in the current state.
    Tarrow::Timer StateTimer() const { return m_stateTimer; }

    /// These two call no hooks.
    void SetCurrentState(T state) { m_currentState = std::move(state); }
    void SetPreviousState(T state) { m_previousState = std::move(state); }

    void SetState(T state)
    {
        if (state == m_currentState)
            return;
        OnStateExit(m_currentState);
        m_previousState = std::exchange(m_currentState, std::move(state));
        OnStateEnter(m_currentState);
        m_stateTimer.Start();
    }

protected:
    virtual void OnStateExit(T /*state*/) {}
    virtual void OnStateEnter(T /*state*/) {}
    /// An override calls this.
    void OnAwake() override { m_stateTimer.Start(); }
    void RestartStateTimer() { m_stateTimer.Start(); }

private:
    T m_currentState{};
    T m_previousState{};
    Tarrow::Timer m_stateTimer{Tarrow::TimeScale::Scaled};
};

} // namespace Tavro
