#pragma once

#include "engine/reflect/Type.h"
#include "foundation/tarrow/states/State.h"

#include <unordered_map>

namespace Tarrow {

/// States are known by the type argument that they were added with, not by their own class.
/// An unknown one throws KeyNotFoundError.
class IStateMachine : public virtual Object {
public:
    virtual std::shared_ptr<State> CurrentState() const = 0;
    virtual std::shared_ptr<State> PreviousState() const = 0;
    virtual void RevertToPrevState() = 0;

    // clang-format off
    template <std::derived_from<State> T> void AddState(std::shared_ptr<T> state) { AddState(TypeOf<T>(), std::move(state)); }
    template <std::derived_from<State> T> void RemoveState() { RemoveState(TypeOf<T>()); }
    template <std::derived_from<State> T> std::shared_ptr<T> GetState() const { return std::dynamic_pointer_cast<T>(GetState(TypeOf<T>())); }
    template <std::derived_from<State> T> void SetState() { SetState(TypeOf<T>()); }
    // clang-format on

    virtual void AddState(const Type& key, std::shared_ptr<State> state) = 0;
    virtual void RemoveState(const Type& key) = 0;
    virtual std::shared_ptr<State> GetState(const Type& key) const = 0;
    virtual void SetState(const Type& key) = 0;
};

/// Follows the current state's first satisfied link, if any, and then ticks whichever state is current.
class StateMachine : public IStateMachine {
public:
    using IStateMachine::AddState, IStateMachine::RemoveState, IStateMachine::GetState, IStateMachine::SetState;

    std::shared_ptr<State> CurrentState() const override { return m_currentState; }
    std::shared_ptr<State> PreviousState() const override { return m_previousState; }
    void RevertToPrevState() override { ChangeState(m_previousState); }

    void AddState(const Type& key, std::shared_ptr<State> state) override;
    /// A removed state that is current stays so.
    void RemoveState(const Type& key) override;
    std::shared_ptr<State> GetState(const Type& key) const override;
    void SetState(const Type& key) override;

    void Tick();

private:
    void ChangeState(std::shared_ptr<State> nextState);

    std::shared_ptr<State> m_currentState;
    std::shared_ptr<State> m_previousState;
    std::unordered_map<const Type*, std::shared_ptr<State>> m_states;
};

} // namespace Tarrow
