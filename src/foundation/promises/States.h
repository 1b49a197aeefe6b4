/*
 * Defines the pooled state shared by handles to a promise and its futures. The untyped bases keep
 * failure, cancellation, disposal and recycling, while the typed classes add the value and the
 * success handlers. A promise completes by taking its futures out one at a time and handing each
 * the same outcome, then returns to its pool. Each future goes through BeginCompletion, its
 * outcome's handlers and FinishCompletion, in that order.
 */
#pragma once

#include "engine/object/Callback.h"
#include "foundation/promises/Failure.h"
#include "foundation/promises/Pool.h"

#include <optional>
#include <variant>

namespace Veltrix::Platform::Promises {

enum class PromiseStatus { InProgress, CompletedFailed, CompletedSucceeded };

using FailureHandler = Callback<void(const Failure&)>;

namespace Internal {

class PromiseState;

/// What a future knows and does, whatever its result type.
class FutureState : public Pooled {
public:
    static constexpr PoolKind KIND = PoolKind::Future;

    PromiseStatus Status() const { return m_status; }
    const Failure& FailedException() const { return m_failure; }

    virtual void OnSucceeded(Callback<> handler) = 0;
    void OnFailed(FailureHandler handler);
    void OnCompleted(Callback<> handler);
    std::shared_ptr<FutureState> Clone() const;
    void Dispose();
    void RequestCancel() const;

    void CompleteFailed(const Failure& failure);

protected:
    /// Whether a handler for this outcome is to be queued, and whether it is to run at once.
    bool IsWaiting() const { return Accepts(PromiseStatus::InProgress); }
    // False for any outcome once disposed, so a handler added after Dispose is neither queued nor
    // run.
    bool Accepts(PromiseStatus outcome) const { return !m_isDisposed && m_status == outcome; }

    // Must come before the outcome's handlers run, with FinishCompletion after them, as the latter
    // clears what is left in the queues and may recycle the future.
    void BeginCompletion(PromiseStatus outcome);
    void FinishCompletion();

private:
    friend class PromiseState;

    // Copies the value alone; Clone fills in the status and the failure.
    virtual std::shared_ptr<FutureState> SpawnWithSameValue() const = 0;
    virtual void DropSuccessHandlers() = 0;
    virtual void DropValue() = 0;
    void Recycle();

    Fifo<Callback<>> m_completedFuncs;
    Fifo<FailureHandler> m_failedFuncs;
    Failure m_failure;
    // Weak, because the promise holds its futures strongly and a strong link back would form a
    // cycle. It is reset when completion begins.
    std::weak_ptr<PromiseState> m_promise;
    PromiseStatus m_status = PromiseStatus::InProgress;
    // Set by Dispose. Handlers queued earlier still run on completion, so a caller may attach its
    // handlers and dispose of the future straight away.
    bool m_isDisposed = false;
    // True once the handlers have run. Recycling needs both this and m_isDisposed, whichever comes
    // last.
    bool m_completeFinished = false;
};

/// What a promise knows and does, whatever its result type.
class PromiseState : public Pooled {
public:
    static constexpr PoolKind KIND = PoolKind::Promise;

    std::shared_ptr<FutureState> CreateFuture();
    void CompleteFailed(const Failure& failure);

    /// A completion that a handler makes in the middle of this one is ignored: all futures see one outcome.
    template <class CompleteFuture>
    void Complete(CompleteFuture completeFuture)
    {
        if (m_isCompleting)
            return;
        const RaisedFlag completing(m_isCompleting);
        // The queue is checked again after each future, so one that a handler creates from this
        // promise meanwhile gets the same outcome.
        while (!m_futures.IsEmpty())
            completeFuture(*m_futures.Pop());
        // Cleared before the state is pooled, so its next user does not inherit a cancel request
        // or old handlers.
        m_cancelRequestedFuncs.Clear();
        m_isCancelRequested = false;
        Despawn();
    }

    bool IsCancelRequested() const { return m_isCancelRequested; }
    void OnCancelRequested(Callback<> handler);
    // Runs the cancel handlers but completes nothing itself; the futures stay in progress until
    // something completes the promise.
    void RequestCancel();

private:
    virtual std::shared_ptr<FutureState> SpawnFuture() const = 0;

    Fifo<std::shared_ptr<FutureState>> m_futures;
    Fifo<Callback<>> m_cancelRequestedFuncs;
    bool m_isCompleting = false;
    bool m_isCancelRequested = false;
};

template <class T>
struct ResultTraits {
    using Value = T;
    using Handler = Callback<void(const T&)>;
};

// A void result still needs something to store, so an empty monostate takes the value's place and
// handlers get no argument.
template <>
struct ResultTraits<void> {
    using Value = std::monostate;
    using Handler = Callback<>;
};

template <class T>
class TypedFutureState final : public FutureState {
public:
    using Value = typename ResultTraits<T>::Value;
    using Handler = typename ResultTraits<T>::Handler;

    // Empty unless the future has succeeded, and empty again after recycling.
    const std::optional<Value>& Result() const { return m_value; }

    void OnValue(Handler handler)
    {
        if (IsWaiting())
            m_succeededFuncs.Push(std::move(handler));
        else if (Accepts(PromiseStatus::CompletedSucceeded))
            Call(handler, Value(*m_value)); // A copy, as the handler may dispose this future.
    }

    void OnSucceeded(Callback<> handler) override
    {
        // OnValue expects a handler that takes the value, so for a non-void result the plain
        // handler is wrapped in one that ignores it.
        if constexpr (std::is_void_v<T>)
            OnValue(std::move(handler));
        else
            OnValue(Unowned([handler = std::move(handler)](const T&) { handler(); }));
    }

    void CompleteSucceeded(const Value& value)
    {
        // Stored before the status changes, because a handler added from here on is run at once
        // with *m_value.
        m_value.emplace(value);
        BeginCompletion(PromiseStatus::CompletedSucceeded);
        while (!m_succeededFuncs.IsEmpty())
            Call(m_succeededFuncs.Pop(), value);
        FinishCompletion();
    }

private:
    static void Call(const Handler& handler, [[maybe_unused]] const Value& value)
    {
        if constexpr (std::is_void_v<T>)
            handler();
        else
            handler(value);
    }

    std::shared_ptr<FutureState> SpawnWithSameValue() const override
    {
        const auto copy = Spawn<TypedFutureState>();
        // A failed future has no value to copy.
        if (m_value)
            copy->m_value.emplace(*m_value);
        return copy;
    }

    void DropSuccessHandlers() override { m_succeededFuncs.Clear(); }
    void DropValue() override { m_value.reset(); }

    Fifo<Handler> m_succeededFuncs;
    std::optional<Value> m_value;
};

template <class T>
class TypedPromiseState final : public PromiseState {
    // Lets the untyped CreateFuture produce futures of this promise's own result type.
    std::shared_ptr<FutureState> SpawnFuture() const override { return Spawn<TypedFutureState<T>>(); }
};

} // namespace Internal
} // namespace Veltrix::Platform::Promises
