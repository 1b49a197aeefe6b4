#include "foundation/promises/Future.h"

namespace Veltrix::Platform::Promises {

// Each registration copies the handle first: a handler that runs at once may overwrite or destroy this one.

IFuture IFuture::OnSucceeded(Callback<> handler) const
{
    const IFuture self = *this;
    if (const auto state = m_lease.Lock())
        state->OnSucceeded(std::move(handler));
    return self;
}

IFuture IFuture::OnFailed(FailureHandler handler) const
{
    const IFuture self = *this;
    if (const auto state = m_lease.Lock())
        state->OnFailed(std::move(handler));
    return self;
}

IFuture IFuture::OnCompleted(Callback<> handler) const
{
    const IFuture self = *this;
    if (const auto state = m_lease.Lock())
        state->OnCompleted(std::move(handler));
    return self;
}

IFuture IFuture::Clone() const
{
    const auto state = m_lease.Lock();
    return state ? IFuture(state->Clone()) : *this;
}

void IFuture::Dispose() const
{
    if (const auto state = m_lease.Lock())
        state->Dispose();
}

PromiseStatus IFuture::Status() const
{
    const auto state = m_lease.Lock();
    return state ? state->Status() : PromiseStatus::InProgress;
}

Failure IFuture::FailedException() const
{
    const auto state = m_lease.Lock();
    return state ? state->FailedException() : Failure();
}

Task<> IFuture::ToTask() const
{
    const TaskSource<> source;
    OnSucceeded(source.Setter());
    ForwardFailureTo(source);
    return source.ToTask();
}

void ICancellableFuture::RequestCancel() const
{
    if (const auto state = GetLease().Lock())
        state->RequestCancel();
}

} // namespace Veltrix::Platform::Promises
