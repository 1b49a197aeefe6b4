#pragma once

#include "engine/object/Callback.h"

#include <vector>

namespace Tarrow {

class IStateMachine;
class State;

/// A way out of a state.
class IStateLink {
public:
    virtual ~IStateLink() = default;
    virtual std::shared_ptr<State> NextState() const = 0;
    virtual bool IsSatisfied() const = 0;
};

/// Links form cycles, so a link does not keep its target alive: the machine or the caller does.
class StateLink final : public IStateLink {
public:
    using TransitionCondition = Callback<bool()>;

    StateLink(const std::shared_ptr<State>& nextState, TransitionCondition condition)
        : m_condition(std::move(condition))
        , m_nextState(nextState)
    {
    }

    std::shared_ptr<State> NextState() const override { return m_nextState.lock(); }
    bool IsSatisfied() const override { return m_condition(); }

private:
    TransitionCondition m_condition;
    std::weak_ptr<State> m_nextState;
};

/// A state of a StateMachine, with its ways out in the order they are tried.
class State : public virtual Object {
public:
    virtual void Enter() {}
    virtual void Tick() {}
    virtual void Exit() {}

    const std::vector<std::shared_ptr<IStateLink>>& StateLinks() const { return m_stateLinks; }
    void AddStateLink(std::shared_ptr<IStateLink> link) { m_stateLinks.push_back(std::move(link)); }

    void AddStateLink(const std::shared_ptr<State>& nextState, StateLink::TransitionCondition condition)
    {
        AddStateLink(std::make_shared<StateLink>(nextState, std::move(condition)));
    }

    Ref<IStateMachine> StateMachine; ///< Where it is registered.

protected:
    State() = default;

private:
    std::vector<std::shared_ptr<IStateLink>> m_stateLinks;
};

} // namespace Tarrow
