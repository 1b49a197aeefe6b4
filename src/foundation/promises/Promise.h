#pragma once

#include "foundation/promises/Future.h"

namespace Veltrix::Platform::Promises {

/// A promise of any result type; every promise converts to one. Promises are handles: pass them by value.
/// Completion returns the promise to its pool; from then on its handles are stale, and do nothing.
class IPromise {
public:
    /// False for no promise.
    explicit operator bool() const { return static_cast<bool>(m_lease); }
    bool operator==(const IPromise&) const = default;

    /// Nothing is caught: what a handler throws reaches the caller, and the later futures go on waiting.
    void CompleteFailed(Failure failure) const
    {
        if (const auto state = m_lease.Lock())
            state->CompleteFailed(failure);
    }

protected:
    Internal::Lease<Internal::PromiseState> m_lease;
};

namespace Internal {

template <class T, class Self, class FutureType>
class TypedPromise : public IPromise {
public:
    using Value = typename ResultTraits<T>::Value;

    /// A fresh promise and its first future.
    static Self Create(FutureType& future)
    {
        Self promise;
        promise.m_lease = Lease<PromiseState>(Pooled::Spawn<TypedPromiseState<T>>());
        future = promise.CreateFuture();
        return promise;
    }

    FutureType CreateFuture() const
    {
        if (const auto state = m_lease.Lock())
            return FutureType(state->CreateFuture());
        throw InvalidOperationError(
            "Called {}.CreateFuture after completion. This is not allowed because it has already been returned to "
            "the pool.  Please create any futures before completing the promise.",
            Self::NAME);
    }

    void CompleteSucceeded(Value value) const
    {
        if (const auto state = m_lease.Lock()) {
            state->Complete(
                [&](FutureState& future) { static_cast<TypedFutureState<T>&>(future).CompleteSucceeded(value); });
        }
    }

    void CompleteSucceeded() const
        requires std::is_void_v<T>
    {
        CompleteSucceeded(Value());
    }
};

} // namespace Internal

/// The producer's side of an operation; `Promise<>` has no value.
///
///     Future<int> future;
///     m_promise = Promise<int>::Create(future);
///     return future;
template <class T = void>
class Promise : public Internal::TypedPromise<T, Promise<T>, Future<T>> {
public:
    static constexpr const char* NAME = std::is_void_v<T> ? "Promise" : "Promise<T>";
};

/// A promise that hears when a consumer wants it to give up. What it does then is the producer's choice.
template <class T = void>
class CancellablePromise : public Internal::TypedPromise<T, CancellablePromise<T>, CancellableFuture<T>> {
public:
    static constexpr const char* NAME = "CancellablePromise<T>";

    bool IsCancelRequested() const
    {
        const auto state = this->m_lease.Lock();
        return state && state->IsCancelRequested();
    }

    /// Runs at once if the request has come already. The promise keeps the handler until it completes.
    void OnCancelRequested(Callback<> handler) const
    {
        if (const auto state = this->m_lease.Lock())
            state->OnCancelRequested(std::move(handler));
    }

    void CompleteCancelled() const { this->CompleteFailed(PromiseCancelledException()); }
};

} // namespace Veltrix::Platform::Promises
