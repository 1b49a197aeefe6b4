#pragma once

#include "engine/routine/Fiber.h"

#include <concepts>
#include <type_traits>

// Coroutines run and resume on the main thread. One that is a method of an Object is dropped with that
// object. Take parameters by value, and never write a coroutine as a capturing lambda.

namespace Engine {

namespace Detail {

class PromiseBase {
public:
    struct FinalAwaiter : std::suspend_always {
        Fiber* fiber;
        void await_suspend(std::coroutine_handle<>) const noexcept { fiber->End(); }
    };

    FinalAwaiter final_suspend() const noexcept { return {{}, fiber.get()}; }
    void unhandled_exception() const { fiber->SetError(std::current_exception()); }

    /// Anything with an Await(Fiber&), or with a ToTask(), can be awaited.
    template <class Awaited>
    auto await_transform(Awaited&& awaited)
    {
        if constexpr (requires { awaited.ToTask(); })
            return awaited.ToTask().Await(*fiber);
        else
            return std::forward<Awaited>(awaited).Await(*fiber);
    }

    std::shared_ptr<Fiber> fiber;

protected:
    static const Object* OwnerOf() { return nullptr; }

    template <class First, class... Rest>
    static const Object* OwnerOf(First& first, Rest&...)
    {
        if constexpr (std::is_convertible_v<First*, const Object*>)
            return &first;
        else
            return nullptr;
    }
};

struct WakeAwaiter : std::suspend_always {
    Fiber* self;
    Wake wake;
    void await_suspend(std::coroutine_handle<>) const { self->Suspend(wake); }
};

struct EndAwaiter {
    Fiber* self;
    std::shared_ptr<Fiber> other;

    bool await_ready() const { return !self->IsStopping() && (!other || other->HasEnded()); }
    void await_suspend(std::coroutine_handle<>) const { self->SuspendUntilEndOf(other ? *other : *self); }
    void await_resume() const {}
};

} // namespace Detail

/// A started routine. Awaiting it goes on when the routine has ended, however it ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(std::shared_ptr<Detail::Fiber> fiber)
        : m_fiber(std::move(fiber))
    {
    }

    /// False for no routine, and once it has ended or was stopped: there is no need to clear a handle.
    bool IsRunning() const { return m_fiber && !m_fiber->HasEnded() && !m_fiber->IsStopping(); }
    explicit operator bool() const { return IsRunning(); }

    /// A routine that stops itself runs on to its next wait.
    void Stop() const
    {
        if (m_fiber)
            m_fiber->Stop();
    }

    Detail::EndAwaiter Await(Detail::Fiber& self) const { return {&self, m_fiber}; }

private:
    std::shared_ptr<Detail::Fiber> m_fiber;
};

/// Steps spread over frames. It does nothing until a component starts it, or a coroutine awaits it and so
/// runs it as a part of itself; then it runs at once up to its first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type : Detail::PromiseBase {
        template <class... Args>
        promise_type(Args&... args)
        {
            fiber = Detail::Fiber::ForCoroutine(std::coroutine_handle<promise_type>::from_promise(*this),
                                                OwnerOf(args...), Detail::Fiber::State::Unstarted);
        }

        Routine get_return_object() const { return Routine(fiber); }
        std::suspend_always initial_suspend() const { return {}; }
        void return_void() const {}
    };

    Routine(Routine&&) = default;
    ~Routine()
    {
        if (m_fiber)
            m_fiber->Stop();
    }

    /// Starts it on no component. With a group, it can be stopped together with the group's others.
    RoutineHandle Start(Detail::Fiber::Group* group = nullptr) &&
    {
        const auto fiber = std::move(m_fiber);
        if (group)
            fiber->Join(*group);
        fiber->Start();
        return RoutineHandle(fiber);
    }

    auto Await(Detail::Fiber& self) &&
    {
        struct Awaiter : Detail::EndAwaiter {
            void await_resume() const { other->RethrowError(); }
        };
        const auto fiber = std::move(m_fiber);
        self.StartNested(fiber);
        return Awaiter{{&self, fiber}};
    }

private:
    explicit Routine(std::shared_ptr<Detail::Fiber> fiber)
        : m_fiber(std::move(fiber))
    {
    }

    std::shared_ptr<Detail::Fiber> m_fiber;
};

/// A wait for a moment of the frame, or for a time.
struct Wait {
    Detail::Wake wake;
    Detail::WakeAwaiter Await(Detail::Fiber& self) const { return {{}, &self, wake}; }
};

// clang-format off
[[nodiscard]] inline Wait NextFrame() { return {{Detail::Wake::Kind::NextFrame}}; }
[[nodiscard]] inline Wait EndOfFrame() { return {{Detail::Wake::Kind::EndOfFrame}}; }
[[nodiscard]] inline Wait NextFixedStep() { return {{Detail::Wake::Kind::FixedStep}}; }
/// Scaled time; at least one frame.
[[nodiscard]] inline Wait WaitSeconds(float seconds) { return {{Detail::Wake::Kind::ScaledSeconds, seconds}}; }
[[nodiscard]] inline Wait WaitRealSeconds(float seconds) { return {{Detail::Wake::Kind::RealSeconds, seconds}}; }
// clang-format on

/// Tests the condition now, then once a frame: `co_await WaitUntil([&] { return m_isLoaded; })`.
template <class Condition>
class [[nodiscard]] WaitUntil {
public:
    explicit WaitUntil(Condition condition)
        : m_condition(std::move(condition))
    {
    }

    WaitUntil Await(Detail::Fiber& self) &&
    {
        m_self = &self;
        return std::move(*this);
    }

    bool await_ready() { return !m_self->IsStopping() && Test(this); }
    void await_suspend(std::coroutine_handle<>) { m_self->Suspend({Detail::Wake::Kind::Condition, 0, &Test, this}); }
    void await_resume() const
    {
        if (m_error)
            std::rethrow_exception(m_error);
    }

private:
    static bool Test(void* context)
    {
        auto& wait = *static_cast<WaitUntil*>(context);
        try {
            return static_cast<bool>(wait.m_condition());
        } catch (...) {
            wait.m_error = std::current_exception();
            return true;
        }
    }

    Condition m_condition;
    Detail::Fiber* m_self = nullptr;
    std::exception_ptr m_error;
};

} // namespace Engine
