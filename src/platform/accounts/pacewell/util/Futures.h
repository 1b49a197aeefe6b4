#pragma once

#include "platform/accounts/pacewell/Pacewell.h"
#include "platform/accounts/pacewell/util/AsLog.h"

// The flows are written as tasks, and offered as futures.

namespace Veltrix::Platform::Pacewell {

/// Makes the future awaitable, and disposes it.
template <class T>
Task<T> Consume(const Future<T>& future)
{
    Task<T> task = future.ToTask();
    future.Dispose();
    return task;
}

namespace Detail {

template <class T>
Task<> Settle(Task<T> task, Promise<T> promise)
{
    try {
        co_await task;
    } catch (const CancelledError&) { // Its owner has gone: the run is ending.
        co_return;
    } catch (const std::exception&) {
        co_return promise.CompleteFailed(std::current_exception());
    }
    if constexpr (std::is_void_v<T>)
        promise.CompleteSucceeded();
    else
        promise.CompleteSucceeded(task.Result());
}

} // namespace Detail

template <class T>
Future<T> ToFuture(Task<T> task)
{
    Future<T> future;
    Detail::Settle(std::move(task), Promise<T>::Create(future));
    return future;
}

/// Logs the error, and gives a future that has failed with it.
template <class T>
Future<T> Refuse(const std::string& message)
{
    AsLog::Error(message);
    return PromiseUtil::GetFailedFuture<T>(PacewellException(message));
}

} // namespace Veltrix::Platform::Pacewell
