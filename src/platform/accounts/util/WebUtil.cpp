#include "platform/accounts/util/WebUtil.h"

#include "engine/runtime/Time.h"
#include "platform/accounts/util/CoroutineUtil.h"
#include "platform/accounts/util/LogApi.h"

namespace Veltrix::Platform::Auth::WebUtil {

namespace {

/// Cancelled if the runner goes away first.
Task<> OnRunner(Callback<bool()> condition)
{
    const TaskSource<> met;
    const Ref<CoroutineUtil> runner = CoroutineUtil::Instance();
    runner->RunCoroutine(runner->WaitUntil(std::move(condition), met.Setter()));
    return met.ToTask();
}

Task<Outcome> ExchangeAndLog(WebRequest request, int timeoutMillis)
{
    Outcome outcome = co_await Exchange(std::move(request), timeoutMillis);
    if (outcome.Result == SendRequestResult::NetworkError)
        LogApi::Error("Request Error: {0}", outcome.Response.error);
    else if (outcome.Result == SendRequestResult::TimedOutError)
        LogApi::Error("Request timed out.");
    co_return outcome;
}

} // namespace

Task<Outcome> Exchange(WebRequest request, int webRequestTimeoutMillis)
{
    const WebOperation operation = Web::Send(std::move(request));
    const double deadline = Time::PreciseNow() + webRequestTimeoutMillis / 1000.0;
    co_await OnRunner(Unowned([operation, deadline] { return operation.IsDone() || Time::PreciseNow() > deadline; }));

    if (operation.Response().result == WebResult::ConnectionError)
        co_return Outcome{SendRequestResult::NetworkError, operation.Response()};
    co_return Outcome{operation.IsDone() ? SendRequestResult::Success : SendRequestResult::TimedOutError,
                      operation.Response()};
}

IPromise<Outcome> SendRequest(WebRequest request, int webRequestTimeoutMillis)
{
    return ToPromise(ExchangeAndLog(std::move(request), webRequestTimeoutMillis));
}

} // namespace Veltrix::Platform::Auth::WebUtil
