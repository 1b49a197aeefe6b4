#pragma once

#include "engine/ports/Web.h"
#include "platform/accounts/util/AuthPromises.h"

namespace Veltrix::Platform::Auth::WebUtil {

enum class SendRequestResult { Success, TimedOutError, NetworkError };

/// How a request ended. Any HTTP status is a Success.
struct Outcome {
    SendRequestResult Result;
    WebResponse Response;
};

/// Waits on scaled time. A request that times out is not aborted.
Task<Outcome> Exchange(WebRequest request, int webRequestTimeoutMillis);
/// The same, logging time-outs and network errors. The promise never fails.
IPromise<Outcome> SendRequest(WebRequest request, int webRequestTimeoutMillis);

} // namespace Veltrix::Platform::Auth::WebUtil
