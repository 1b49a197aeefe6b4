/*
 * Runs a list of future-returning steps strictly in order: the success callback of one step starts
 * the next, and a single completion promise settles at the end or on the first failure.
 */
#include "platform/social/core/PromiseHelper.h"

#include "foundation/promises/PromiseUtil.h"

namespace Veltrix::Platform::CrossGameSocial::Internal::PromiseHelper {

using namespace Promises;

namespace {

// The callbacks hold the list by shared pointer, so it lives while a step is pending. With three
// factories, indexes 0 and 1 go on to the next and index 2 completes.
void RunFrom(std::shared_ptr<std::vector<FutureFactory>> factories, size_t index, Promise<> completion)
{
    (*factories)[index]()
        .OnSucceeded(Unowned([factories, index, completion] {
            if (index + 1 < factories->size())
                RunFrom(factories, index + 1, completion);
            else
                completion.CompleteSucceeded();
        }))
        .OnFailed(Unowned([completion](const Failure& failure) { completion.CompleteFailed(failure); }))
        .Dispose();
}

} // namespace

Future<> AllSequentially(std::shared_ptr<std::vector<FutureFactory>> promiseFactories)
{
    if (!promiseFactories || promiseFactories->empty())
        return PromiseUtil::GetSucceededFuture();
    Future<> future;
    RunFrom(std::move(promiseFactories), 0, Promise<>::Create(future));
    return future;
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal::PromiseHelper
