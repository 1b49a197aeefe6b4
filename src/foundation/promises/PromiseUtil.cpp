#include "foundation/promises/PromiseUtil.h"

namespace Veltrix::Platform::Promises::PromiseUtil {
namespace {

struct Join {
    Promise<> promise;
    size_t remaining = 0;
    std::vector<Failure> failures;

    void Finish() const
    {
        const auto isCancellation = [](const Failure& failure) { return failure.As<PromiseCancelledException>(); };
        if (failures.empty())
            promise.CompleteSucceeded();
        else if (failures.size() == 1)
            promise.CompleteFailed(failures.front());
        else if (std::ranges::all_of(failures, isCancellation))
            promise.CompleteFailed(PromiseCancelledException());
        else
            promise.CompleteFailed(AggregateException(failures));
    }
};

} // namespace

Future<> WhenAll(const std::vector<IFuture>& futures)
{
    if (futures.empty())
        return GetSucceededFuture();

    Future<> result;
    const auto join = std::make_shared<Join>(Join{Promise<>::Create(result), futures.size(), {}});
    const FailureHandler onFailed = Unowned([join](const Failure& failure) { join->failures.push_back(failure); });
    const Callback<> onCompleted = Unowned([join] {
        if (--join->remaining == 0)
            join->Finish();
    });
    for (const IFuture& future : futures)
        future.Clone().OnFailed(onFailed).OnCompleted(onCompleted).Dispose();
    return result;
}

IFuture WhenAllThenDisposeParams(const std::vector<IFuture>& futures)
{
    const IFuture result = WhenAll(futures);
    for (const IFuture& future : futures)
        future.Dispose();
    return result;
}

Future<> GetSucceededFuture()
{
    Future<> future;
    Promise<>::Create(future).CompleteSucceeded();
    return future;
}

} // namespace Veltrix::Platform::Promises::PromiseUtil
