#pragma once

#include "engine/routine/Task.h"
#include "foundation/promises/States.h"

namespace Veltrix::Platform::Promises {

/// A future of any result type; every future converts to one. Futures are handles: pass them by value.
/// Once a future is complete and disposed its handles are stale, and do nothing. Main thread only.
class IFuture {
public:
    IFuture() = default;
    explicit IFuture(Internal::Lease<Internal::FutureState> lease)
        : m_lease(std::move(lease))
    {
    }

    /// False for no future.
    explicit operator bool() const { return static_cast<bool>(m_lease); }
    bool operator==(const IFuture&) const = default;

    /// A handler runs at once if its outcome is there already. On a disposed future it is ignored.
    IFuture OnSucceeded(Callback<> handler) const;
    IFuture OnFailed(FailureHandler handler) const;
    IFuture OnCompleted(Callback<> handler) const;

    /// Another future of the same outcome, with handlers and a Dispose of its own.
    IFuture Clone() const;
    /// Gives the future back to its pool, after the handlers that it already has have run.
    void Dispose() const;

    PromiseStatus Status() const;
    bool IsCompleted() const { return Status() != PromiseStatus::InProgress; }
    Failure FailedException() const;

    /// Makes `co_await future` work, which throws the failure. It does not dispose the future.
    Task<> ToTask() const;

protected:
    const Internal::Lease<Internal::FutureState>& GetLease() const { return m_lease; }

    template <class T>
    void ForwardFailureTo(const TaskSource<T>& source) const
    {
        OnFailed(Unowned([source](const Failure& failure) {
            source.SetError((failure ? failure : Failure(Error("The operation failed"))).Thrown());
        }));
    }

private:
    Internal::Lease<Internal::FutureState> m_lease;
};

namespace Internal {

/// The operations that know the result type, and give the same kind of future back for chaining.
template <class T, class Self, class Base>
class TypedFuture : public Base {
public:
    using Base::Base;
    using SuccessHandler = typename ResultTraits<T>::Handler;

    Self OnSucceeded(SuccessHandler handler) const
    {
        const Self self(this->GetLease());
        if (const auto state = State())
            state->OnValue(std::move(handler));
        return self;
    }

    Self OnFailed(FailureHandler handler) const { return Same(IFuture::OnFailed(std::move(handler))); }
    Self OnCompleted(Callback<> handler) const { return Same(IFuture::OnCompleted(std::move(handler))); }
    Self Clone() const { return Same(IFuture::Clone()); }

    /// A default value unless the future has succeeded.
    T SucceededValue() const
    {
        const auto state = State();
        return state && state->Result() ? *state->Result() : T();
    }

    Task<T> ToTask() const
    {
        const TaskSource<T> source;
        OnSucceeded(source.Setter());
        this->ForwardFailureTo(source);
        return source.ToTask();
    }

private:
    static Self Same(const IFuture& future) { return Self((future.*&TypedFuture::GetLease)()); }
    auto State() const { return this->GetLease().template Lock<TypedFutureState<T>>(); }
};

} // namespace Internal

/// The consumer's side of an operation; `Future<>` has no value.
///
///     m_service->Load().OnSucceeded({this, &Shop::OnLoaded}).OnFailed({this, &Shop::OnFailed}).Dispose();
template <class T = void>
class Future : public Internal::TypedFuture<T, Future<T>, IFuture> {
public:
    using Internal::TypedFuture<T, Future, IFuture>::TypedFuture;
};

/// A future of any result type whose producer can be asked to give up.
class ICancellableFuture : public IFuture {
public:
    using IFuture::IFuture;

    /// Only the first request counts, and it completes nothing by itself.
    void RequestCancel() const;
};

template <class T = void>
class CancellableFuture : public Internal::TypedFuture<T, CancellableFuture<T>, ICancellableFuture> {
public:
    using Internal::TypedFuture<T, CancellableFuture, ICancellableFuture>::TypedFuture;
};

} // namespace Veltrix::Platform::Promises
