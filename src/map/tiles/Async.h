#pragma once

#include "engine/base/Error.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

// The map module's own threading vocabulary: results that complete on whichever thread finishes the work, and the
// small primitives that its worker threads share.

namespace Veltrix::Platform::Maps::Threading {

/// Lets an operation know that its caller no longer wants the result. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const { return m_flag && m_flag->load(std::memory_order_acquire); }
    /// Throws CancelledError.
    void ThrowIfCancellationRequested() const
    {
        if (IsCancellationRequested())
            throw CancelledError("The operation was cancelled");
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> flag)
        : m_flag(std::move(flag))
    {
    }

    std::shared_ptr<const std::atomic<bool>> m_flag;
};

class CancellationSource {
public:
    void Cancel() { m_flag->store(true, std::memory_order_release); }
    bool IsCancellationRequested() const { return m_flag->load(std::memory_order_acquire); }
    CancellationToken Token() const { return CancellationToken(m_flag); }

private:
    std::shared_ptr<std::atomic<bool>> m_flag = std::make_shared<std::atomic<bool>>(false);
};

/// A value, or the error that took its place.
template <class T>
class Outcome {
public:
    Outcome(T value)
        : m_value(std::move(value))
    {
    }
    Outcome(std::exception_ptr error)
        : m_value(std::move(error))
    {
    }

    bool HasValue() const { return m_value.index() == 0; }
    /// Rethrows the error.
    const T& Value() const
    {
        if (!HasValue())
            std::rethrow_exception(Error());
        return std::get<0>(m_value);
    }
    std::exception_ptr Error() const { return HasValue() ? nullptr : std::get<1>(m_value); }

private:
    std::variant<T, std::exception_ptr> m_value;
};

namespace Detail {

template <class T>
class AsyncState {
public:
    using Continuation = std::function<void(const Outcome<T>&)>;

    /// False when it had completed already.
    bool Complete(Outcome<T> outcome)
    {
        std::vector<Continuation> continuations;
        {
            const std::lock_guard lock(m_mutex);
            if (m_outcome)
                return false;
            m_outcome.emplace(std::move(outcome));
            continuations.swap(m_continuations);
        }
        for (Continuation& continuation : continuations)
            continuation(*m_outcome);
        return true;
    }

    void Then(Continuation continuation)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_outcome) {
                m_continuations.push_back(std::move(continuation));
                return;
            }
        }
        continuation(*m_outcome);
    }

    bool IsDone() const
    {
        const std::lock_guard lock(m_mutex);
        return m_outcome.has_value();
    }

private:
    mutable std::mutex m_mutex;
    std::optional<Outcome<T>> m_outcome; ///< Never changed once set.
    std::vector<Continuation> m_continuations;
};

} // namespace Detail

/// The consumer's side of a result that completes once, on any thread.
template <class T>
class Future {
public:
    static Future FromValue(T value)
    {
        Future future;
        future.m_state->Complete(std::move(value));
        return future;
    }

    static Future FromError(std::exception_ptr error)
    {
        Future future;
        future.m_state->Complete(std::move(error));
        return future;
    }

    /// Runs at once when the result is there, and otherwise on the thread that completes it.
    void Then(std::function<void(const Outcome<T>&)> continuation) const { m_state->Then(std::move(continuation)); }
    bool IsDone() const { return m_state->IsDone(); }

private:
    template <class>
    friend class Promise;

    Future() = default;
    explicit Future(std::shared_ptr<Detail::AsyncState<T>> state)
        : m_state(std::move(state))
    {
    }

    std::shared_ptr<Detail::AsyncState<T>> m_state = std::make_shared<Detail::AsyncState<T>>();
};

/// The producer's side. Only the first outcome counts.
template <class T>
class Promise {
public:
    Future<T> GetFuture() const { return Future<T>(m_state); }
    bool SetValue(T value) const { return m_state->Complete(std::move(value)); }
    bool SetError(std::exception_ptr error) const { return m_state->Complete(std::move(error)); }
    bool IsDone() const { return m_state->IsDone(); }

private:
    std::shared_ptr<Detail::AsyncState<T>> m_state = std::make_shared<Detail::AsyncState<T>>();
};

/// Runs a step of the producer; what it throws becomes the promise's error.
template <class T, class Step>
void CompleteOnError(const Promise<T>& promise, Step&& step)
{
    try {
        step();
    } catch (...) {
        promise.SetError(std::current_exception());
    }
}

/// Wakes one waiter per signal; a signal with no waiter stays until the next wait.
class AutoResetEvent {
public:
    void Set()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_isSet = true;
        }
        m_condition.notify_one();
    }

    void WaitOne()
    {
        std::unique_lock lock(m_mutex);
        m_condition.wait(lock, [this] { return m_isSet; });
        m_isSet = false;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_isSet = false;
};

/// A first-in-first-out queue that any thread may use.
template <class T>
class ConcurrentQueue {
public:
    void Enqueue(T item)
    {
        const std::lock_guard lock(m_mutex);
        m_items.push_back(std::move(item));
    }

    std::optional<T> TryDequeue()
    {
        const std::lock_guard lock(m_mutex);
        if (m_items.empty())
            return std::nullopt;
        std::optional<T> item(std::move(m_items.front()));
        m_items.pop_front();
        return item;
    }

    bool IsEmpty() const
    {
        const std::lock_guard lock(m_mutex);
        return m_items.empty();
    }

private:
    mutable std::mutex m_mutex;
    std::deque<T> m_items;
};

} // namespace Veltrix::Platform::Maps::Threading
