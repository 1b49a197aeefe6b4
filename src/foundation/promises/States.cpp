/*
 * Carries one outcome from a pooled promise to the futures it created. The promise holds them
 * until it completes, while they point back weakly to clone themselves or pass on a cancel
 * request. A completing future takes its status first, then runs the handlers for that outcome,
 * then the completion handlers. It goes back to the pool once it is both disposed and finished.
 */
#include "foundation/promises/States.h"

namespace Veltrix::Platform::Promises::Internal {

void FutureState::OnFailed(FailureHandler handler)
{
    if (IsWaiting())
        m_failedFuncs.Push(std::move(handler));
    else if (Accepts(PromiseStatus::CompletedFailed))
        handler(Failure(m_failure)); // A copy, as the handler may dispose this future.
}

void FutureState::OnCompleted(Callback<> handler)
{
    if (IsWaiting())
        m_completedFuncs.Push(std::move(handler));
    else if (!m_isDisposed)
        handler();
}

std::shared_ptr<FutureState> FutureState::Clone() const
{
    // A pending clone has to be another future of the same promise, or the outcome would not reach
    // it. After completion the link is gone, and the outcome is copied instead.
    if (const auto promise = m_promise.lock())
        return promise->CreateFuture();

    const auto clone = SpawnWithSameValue();
    clone->m_status = m_status;
    clone->m_failure = m_failure;
    // No promise will complete this clone, so without the flag Dispose would not recycle it.
    clone->m_completeFinished = true;
    return clone;
}

void FutureState::Dispose()
{
    m_isDisposed = true;
    // Disposal before or during completion leaves the recycling to FinishCompletion, so the queues
    // are not cleared while their handlers run.
    if (m_completeFinished)
        Recycle();
}

void FutureState::RequestCancel() const
{
    if (const auto promise = m_promise.lock())
        promise->RequestCancel();
}

void FutureState::CompleteFailed(const Failure& failure)
{
    m_failure = failure;
    BeginCompletion(PromiseStatus::CompletedFailed);
    CommonUtil::LogPromiseException(failure);
    while (!m_failedFuncs.IsEmpty())
        m_failedFuncs.Pop()(failure);
    FinishCompletion();
}

void FutureState::BeginCompletion(PromiseStatus outcome)
{
    // Set before any handler runs, so a handler added by another one is called at once rather than
    // queued.
    m_status = outcome;
    m_promise.reset();
}

void FutureState::FinishCompletion()
{
    while (!m_completedFuncs.IsEmpty())
        m_completedFuncs.Pop()();
    m_failedFuncs.Clear();
    DropSuccessHandlers();
    m_completeFinished = true;
    if (m_isDisposed)
        Recycle();
}

void FutureState::Recycle()
{
    m_completeFinished = false;
    m_status = PromiseStatus::InProgress;
    m_completedFuncs.Clear();
    m_failedFuncs.Clear();
    DropSuccessHandlers();
    m_failure = {};
    DropValue();
    m_isDisposed = false;
    Despawn();
}

std::shared_ptr<FutureState> PromiseState::CreateFuture()
{
    const auto future = SpawnFuture();
    future->m_promise = Shared<PromiseState>();
    m_futures.Push(future);
    return future;
}

void PromiseState::CompleteFailed(const Failure& failure)
{
    Complete([&](FutureState& future) { future.CompleteFailed(failure); });
}

void PromiseState::OnCancelRequested(Callback<> handler)
{
    if (m_isCancelRequested)
        handler();
    else
        m_cancelRequestedFuncs.Push(std::move(handler));
}

void PromiseState::RequestCancel()
{
    if (std::exchange(m_isCancelRequested, true))
        return;
    // A handler may complete this promise, and the pool may hand it out again before the handler returns.
    const uint64_t generation = Generation();
    while (generation == Generation() && !m_cancelRequestedFuncs.IsEmpty())
        m_cancelRequestedFuncs.Pop()();
}

} // namespace Veltrix::Platform::Promises::Internal
