#pragma once

#include "engine/object/Callback.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Time.h"

#include <optional>
#include <variant>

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

/// How a wait for a reply ended: with the reply, with the failure that its sender reported (or a source
/// cancelled), or with nothing in time. It tests true only for a reply.
template <class T>
class ReplyOutcome {
public:
    enum class Status { TimedOut, Answered, Failed };

    bool IsAnswered() const { return m_status == Status::Answered; }
    bool HasTimedOut() const { return m_status == Status::TimedOut; }
    bool HasFailed() const { return m_status == Status::Failed; }
    explicit operator bool() const { return IsAnswered(); }

    /// The reply; only when answered.
    const auto& operator*() const
        requires(!std::is_void_v<T>)
    {
        return *m_value;
    }
    const auto* operator->() const
        requires(!std::is_void_v<T>)
    {
        return &*m_value;
    }
    /// What the sender failed with, or CancelledError.
    const std::exception_ptr& Error() const { return m_error; }

private:
    friend class TaskSource<T>;

    Status m_status = Status::TimedOut;
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> m_value;
    std::exception_ptr m_error;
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

    /// Converts to any Callback whose arguments make a T. Safe to call after the waiter is gone; once a wait
    /// by Within has ended or was dropped, the callback tests false and is skipped, so that its caller can
    /// tell that nobody wants the value any more.
    auto Setter() const
    {
        const auto set = [source = *this](auto&&... value) {
            source.SetResult(std::forward<decltype(value)>(value)...);
        };
        return SetterOf<decltype(set)>{set, m_state->wanter.get()};
    }

    /// Awaits the outcome for at most that many real seconds:
    ///
    ///     TaskSource<CheckResult> checked;
    ///     m_service->Check(checked.Setter());
    ///     const auto reply = co_await checked.Within(15);
    ///     if (!reply) ... // reply.HasTimedOut(), or reply.Error()
    ///
    /// The sender writes into the source, never into the routine: a routine that is stopped while it waits
    /// simply never sees the reply.
    auto Within(float realSeconds) const { return Awaiter(*this, realSeconds); }

private:
    struct State {
        ~State() { fiber->Stop(); }
        std::shared_ptr<Detail::Fiber> fiber = Detail::Fiber::ForSource();
        /// Owns the setters' callbacks; it ends with the wait that wanted the value.
        std::unique_ptr<Object> wanter = std::make_unique<Object>();
    };

    template <class Function>
    struct SetterOf {
        Function function;
        const Object* owner;

        template <class Result, class... Args>
            requires std::is_invocable_r_v<Result, const Function&, Args...>
        operator Callback<Result(Args...)>() const
        {
            return Callback<Result(Args...)>(owner, function);
        }
    };

    class Awaiter {
    public:
        Awaiter(TaskSource source, float realSeconds)
            : m_source(std::move(source))
            , m_deadline(Time::PreciseUnscaledNow() + realSeconds)
        {
        }
        Awaiter(Awaiter&& other) noexcept
            : m_source(other.m_source)
            , m_deadline(other.m_deadline)
            , m_self(other.m_self)
            , m_isWanting(std::exchange(other.m_isWanting, false))
        {
        }
        Awaiter& operator=(Awaiter&&) = delete;
        ~Awaiter()
        {
            // Whether the wait ended or its routine was dropped, a later value has nobody to go to.
            if (m_isWanting)
                m_source.m_state->wanter->EndLifetime();
        }

        Awaiter Await(Detail::Fiber& self) &&
        {
            m_self = &self;
            return std::move(*this);
        }

        bool await_ready() const { return !m_self->IsStopping() && Fiber().HasEnded(); }
        void await_suspend(std::coroutine_handle<>)
        {
            m_self->Suspend({Detail::Wake::Kind::Condition, 0, &Test, this});
        }
        ReplyOutcome<T> await_resume() const
        {
            ReplyOutcome<T> outcome;
            const Detail::Fiber& fiber = Fiber();
            if (!fiber.HasEnded())
                return outcome;
            try {
                m_source.ToTask().Result();
                outcome.m_status = ReplyOutcome<T>::Status::Answered;
                if constexpr (!std::is_void_v<T>)
                    outcome.m_value.emplace(*static_cast<const T*>(fiber.result.get()));
            } catch (...) {
                outcome.m_status = ReplyOutcome<T>::Status::Failed;
                outcome.m_error = std::current_exception();
            }
            return outcome;
        }

    private:
        const Detail::Fiber& Fiber() const { return *m_source.m_state->fiber; }

        static bool Test(void* context)
        {
            const auto& wait = *static_cast<const Awaiter*>(context);
            return wait.Fiber().HasEnded() || Time::PreciseUnscaledNow() >= wait.m_deadline;
        }

        TaskSource m_source;
        double m_deadline;
        Detail::Fiber* m_self = nullptr;
        bool m_isWanting = true;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace Engine
