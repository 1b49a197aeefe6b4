/*
 * Ties a method number and its payload to an RpcFuture, which receives the response.
 */
#include "platform/plugin/rpc/ActionRequest.h"

#include "platform/plugin/LogApi.h"

namespace Veltrix::Quarnix {

ActionRequest::ActionRequest(int32_t method, Protocol::AnyMessage payload, ResponseCallback outCallback,
                             CancellationTokenPtr cancelToken)
    : m_method(method)
    , m_payload(std::move(payload))
    , m_rpcFuture(RpcFuture::Create(std::move(outCallback), cancelToken))
{
    // The token may be null. One that is already cancelled is only logged, and the request is
    // still built.
    if (cancelToken && cancelToken->IsCancelled())
        LogApi::LogError("Cancellation token is cancelled.");
}

void ActionRequest::OnResponse(std::shared_ptr<const IActionResponse> response)
{
    m_rpcFuture->Set(std::move(response));
}

} // namespace Veltrix::Quarnix
