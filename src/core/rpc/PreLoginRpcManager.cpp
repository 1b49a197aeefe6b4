#include "core/rpc/PreLoginRpcManager.h"

#include "assets/api/bundles/AsyncWebRequest.h"
#include "core/rpc/EndpointURL.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Workers.h"

namespace Tavro {

void PreLoginRpcManager::Describe(TypeBuilder<PreLoginRpcManager>& type)
{
    type.Inject(&PreLoginRpcManager::m_rpcEndpointUrl);
}

PreLoginRpcManager::PreLoginRpcManager(int32_t retryCount, int32_t retryDelayMs)
    : m_retryCount(retryCount)
    , m_retryDelayMs(retryDelayMs)
{
}

void PreLoginRpcManager::Send(Protocol::AnyMessage requestProto, const Protocol::MessageType& responseType,
                              Completion completion, Quarnix::CancellationTokenPtr cancelToken, uint64_t maxReplyBytes)
{
    const Callback<> start(this, [=, this, body = requestProto.View().ToBytes(), type = &responseType] {
        SendWithRetries(body, type, completion, cancelToken, maxReplyBytes);
    });
    if (MainThread::IsCurrent())
        start();
    else
        MainThread::Post(start);
}

Task<> PreLoginRpcManager::SendWithRetries(Bytes body, const Protocol::MessageType* responseType, Completion completion,
                                           Quarnix::CancellationTokenPtr cancelToken, uint64_t maxReplyBytes)
{
    Protocol::AnyMessage reply;
    std::exception_ptr error;
    for (int32_t retries = 0;; ++retries) {
        if (cancelToken && cancelToken->IsCancelled()) {
            error = std::make_exception_ptr(CancelledError("The operation was canceled."));
            break;
        }
        try {
            reply = Protocol::AnyMessage::Parse(*responseType, co_await ExecRequestAsync(body, maxReplyBytes));
            error = nullptr;
        } catch (const CancelledError&) {
            error = std::current_exception(); // A cancelled request is handed on as it is, not tried again.
            break;
        } catch (const Error&) {
            error = std::current_exception();
        }
        if (!error || retries >= m_retryCount)
            break;
        co_await WaitRealSeconds(float(m_retryDelayMs) / 1000);
    }
    completion(reply, error);
}

Task<Bytes> PreLoginRpcManager::ExecRequestAsync(Bytes body, uint64_t maxReplyBytes)
{
    const std::string url = "https://" + Text::Replace(m_rpcEndpointUrl->URL(), "plfe", "") + "prelogin/post";
    WebRequest request = WebRequest::Post(url, "application/protobuf", body);
    request.maxBytes = maxReplyBytes;
    WebResponse response = co_await AsyncWebRequest::MakeRequestAsync(std::move(request));
    // Without a failing status the code alone hides why the answer failed, as when it was too large.
    if (!response.IsSuccess() && response.status < 400 && !response.error.empty())
        throw IoError("Network error. responseCode: {0}. {1}", response.status, response.error);
    if (!response.IsSuccess())
        throw IoError("Network error. responseCode: {0}", response.status);
    LogInfo("PreLogin Request succeeded: {0}", response.status);
    co_return std::move(response.body);
}

} // namespace Tavro
