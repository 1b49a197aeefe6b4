#pragma once

#include "combat/api/playback/actions/IAction.h"
#include "foundation/tarrow/Timer.h"

#include <list>
#include <optional>

namespace Tavro {

/// Runs its actions one after the other: each blocking action holds back those behind it until it finishes, and
/// the others let the next start in the same frame. It owns them until they finish.
class ActionList final : public IAction, public IMultiAction {
public:
    ActionList() = default;
    explicit ActionList(bool isBlocking)
        : m_isBlocking(isBlocking)
    {
    }

    size_t Count() const { return m_actions.size(); }
    std::vector<Ref<IAction>> Actions() const override;
    std::string DebugInfo() const override { return {}; }
    bool IsRunning() const override { return m_isRunning; }
    bool IsFinished() const override { return m_actions.empty(); }
    bool IsBlocking() const override { return m_isBlocking; }
    void SetIsBlocking(bool isBlocking) { m_isBlocking = isBlocking; }
    void Start() override { m_isRunning = true; }
    /// A list goes on running once started, so that no list starts it twice.
    void Stop() override {}
    void Tick() override;

    void AddLast(ActionPtr action);
    /// Meant for a new, empty list.
    void AddFirst(ActionPtr action);
    /// Stops each unfinished action, in order, and drops them all.
    void Clear();

private:
    std::list<ActionPtr> m_actions;
    bool m_isRunning = false;
    bool m_isBlocking = true;
};

/// Runs its actions side by side, and finishes in the first tick in which all of them have. It stops them all
/// together when it is stopped.
class ParallelAction final : public IAction, public IMultiAction {
public:
    explicit ParallelAction(std::vector<ActionPtr> actions);

    std::vector<Ref<IAction>> Actions() const override;
    std::string DebugInfo() const override { return {}; }
    bool IsRunning() const override { return m_isRunning; }
    bool IsFinished() const override { return m_isFinished; }
    bool IsBlocking() const override { return true; }
    void Start() override;
    void Stop() override;
    void Tick() override;

private:
    std::vector<ActionPtr> m_actions; ///< An entry may be empty.
    bool m_isRunning = false;
    bool m_isFinished = false;
};

/// The base of actions that drive a view or an animation: finished by their own work, by Stop, or at a time-out
/// on unscaled time, so that a slowed game does not stretch it.
class TimedAction : public IAction {
public:
    explicit TimedAction(std::optional<float> timeoutSeconds = std::nullopt)
        : m_actionTimeoutSeconds(timeoutSeconds)
    {
    }

    bool IsRunning() const override { return m_actionTimer.IsTiming(); }
    bool IsFinished() const override;
    /// Seconds since Start.
    float ElapsedTime() const { return m_actionTimer.Elapsed(); }
    /// Subclasses call it first, then begin their work.
    void Start() override;
    /// The stopwatch keeps running, so no list starts the action twice.
    void Stop() override { m_isFinished = true; }
    void Tick() override {}

protected:
    Tarrow::Timer m_actionTimer{Tarrow::TimeScale::Unscaled};
    std::optional<float> m_actionTimeoutSeconds;
    bool m_isFinished = false;
};

} // namespace Tavro
