#pragma once

#include "engine/object/Callback.h"
#include "engine/routine/Routine.h"

namespace Engine {

template <class T>
class TaskSource;

namespace Detail {

template <class T>
struct TaskReturn : PromiseBase {
    void return_value(T value) const { fiber->result = std::make_shared<T>(std::move(value)); }
};

template <>
struct TaskReturn<void> : PromiseBase {
    void return_void() const {}
};

} // namespace Detail

/// An asynchronous operation. It runs at once up to its first real wait, and goes on whether or not the
/// Task is kept; unlike a routine it survives deactivation. A fault that nobody awaits is logged.
/// Awaiting one that was cancelled, or dropped with its owner, throws CancelledError; a coroutine that
/// lets that escape ends quietly.
template <class T = void>
class Task {
public:
    struct promise_type : Detail::TaskReturn<T> {
        template <class... Args>
        promise_type(Args&... args)
        {
            this->fiber = Detail::Fiber::ForCoroutine(std::coroutine_handle<promise_type>::from_promise(*this),
                                                      this->OwnerOf(args...), Detail::Fiber::State::Running);
        }

        Task get_return_object() const { return Task(this->fiber); }
        std::suspend_never initial_suspend() const { return {}; }
    };

    /// No task. It counts as cancelled.
    Task() = default;

    bool IsRunning() const { return m_fiber && !m_fiber->HasEnded(); }
    bool HasSucceeded() const { return m_fiber && m_fiber->GetState() == Detail::Fiber::State::Finished; }
    bool IsFaulted() const { return m_fiber && m_fiber->GetState() == Detail::Fiber::State::Faulted; }
    bool IsCancelled() const { return !m_fiber || m_fiber->GetState() == Detail::Fiber::State::Dropped; }

    void Cancel() const
    {
        if (m_fiber)
            m_fiber->Stop();
    }

    /// The result of a task that has ended; throws what awaiting it would throw.
    T Result() const
    {
        if (!m_fiber)
            return Cancelled().Result();
        m_fiber->RequireResult();
        if constexpr (std::is_copy_constructible_v<T>)
            return *static_cast<const T*>(m_fiber->result.get());
        else if constexpr (!std::is_void_v<T>)
            return std::move(*static_cast<T*>(m_fiber->result.get()));
    }

    auto Await(Detail::Fiber& self) const
    {
        struct Awaiter : Detail::EndAwaiter {
            T await_resume() const { return Task(other).Result(); }
        };
        return Awaiter{{&self, m_fiber}};
    }

private:
    friend class TaskSource<T>;

    explicit Task(std::shared_ptr<Detail::Fiber> fiber)
        : m_fiber(std::move(fiber))
    {
    }

    static Task Cancelled() { return TaskSource<T>().ToTask(); }

    std::shared_ptr<Detail::Fiber> m_fiber;
};

/// Turns a callback into something to await. Copies share one task; the first outcome counts, and the task
/// is cancelled when the last copy goes without one. Main thread only.
///
///     TaskSource<Ref<Bundle>> loaded;
///     m_bundles->Load(name, loaded.Setter());
///     const Ref<Bundle> bundle = co_await loaded;
template <class T = void>
class TaskSource {
public:
    Task<T> ToTask() const { return Task<T>(m_state->fiber); }

    template <class... Value>
    void SetResult(Value&&... value) const
    {
        const auto fiber = m_state->fiber;
        if (fiber->HasEnded())
            return;
        if constexpr (!std::is_void_v<T>)
            fiber->result = std::make_shared<T>(std::forward<Value>(value)...);
        fiber->End();
    }

    void SetError(std::exception_ptr error) const
    {
        const auto fiber = m_state->fiber;
        if (fiber->HasEnded())
            return;
        fiber->SetError(std::move(error));
        fiber->End();
    }

    void Cancel() const { m_state->fiber->Stop(); }

    /// Converts to any Callback whose arguments make a T. Safe to call after the waiter is gone.
    auto Setter() const
    {
        return Unowned(
            [source = *this](auto&&... value) { source.SetResult(std::forward<decltype(value)>(value)...); });
    }

private:
    struct State {
        ~State() { fiber->Stop(); }
        std::shared_ptr<Detail::Fiber> fiber = Detail::Fiber::ForSource();
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace Engine
