#pragma once

#include "foundation/callback_promises/Promise.h"
#include "foundation/callback_promises/Receipt.h"

namespace Veltrix::Platform::Auth {

// This module speaks the callback promises, not the platform's futures.
using Veltrix::Promises::IPromise;
using Veltrix::Promises::Promise;
using Veltrix::Promises::Receipt;

namespace Detail {

template <class T>
Task<> Settle(Task<T> task, Promise<T> promise)
{
    std::optional<T> result;
    try {
        result = co_await task;
    } catch (const CancelledError&) {
        co_return;
    } catch (const std::exception& error) {
        promise.Error(error.what());
        co_return;
    }
    promise.Complete(std::move(*result));
}

} // namespace Detail

/// A promise of the task's outcome.
template <class T>
IPromise<T> ToPromise(Task<T> task)
{
    const Promise<T> promise;
    Detail::Settle(std::move(task), promise);
    return promise;
}

template <class T>
IPromise<T> CompletedPromise(T result)
{
    const Promise<T> promise;
    promise.Complete(std::move(result));
    return promise;
}

} // namespace Veltrix::Platform::Auth
