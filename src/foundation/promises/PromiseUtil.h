#pragma once

#include "foundation/promises/Promise.h"

/// Combines futures, and makes ones that are complete from the start.
namespace Veltrix::Platform::Promises::PromiseUtil {

template <class T>
struct ReferenceWrapper {
    T Value{};
};

/// Completes when the last input has. It fails with the only failure, with a cancellation if all failures were
/// cancellations, and else with an AggregateException. The inputs stay their holders' to dispose.
Future<> WhenAll(const std::vector<IFuture>& futures);
IFuture WhenAllThenDisposeParams(const std::vector<IFuture>& futures);

/// The wrapper has the value by the time the result succeeds.
template <class T>
Future<> AsUntypedFutureThenDisposeParams(const Future<T>& typedFuture,
                                          std::shared_ptr<ReferenceWrapper<T>>& referenceWrapper)
{
    referenceWrapper = std::make_shared<ReferenceWrapper<T>>();
    Future<> result;
    const auto promise = Promise<>::Create(result);
    typedFuture
        .OnSucceeded(Unowned([promise, referenceWrapper](const T& value) {
            referenceWrapper->Value = value;
            promise.CompleteSucceeded();
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return result;
}

Future<> GetSucceededFuture();

template <class T>
Future<T> GetSucceededFuture(T response)
{
    Future<T> future;
    Promise<T>::Create(future).CompleteSucceeded(std::move(response));
    return future;
}

template <class T = void>
Future<T> GetFailedFuture(Failure failure)
{
    Future<T> future;
    Promise<T>::Create(future).CompleteFailed(std::move(failure));
    return future;
}

} // namespace Veltrix::Platform::Promises::PromiseUtil
