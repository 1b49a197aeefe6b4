#include "platform/plugin/rpc/RpcHelper.h"

#include "foundation/logging/Log.h"

namespace Veltrix::Quarnix {

using namespace Platform::Promises;

namespace {

struct OpenSend {
    void Complete(const ResponseFuture& future) const
    {
        if (wasCancelled)
            return;
        Protocol::AnyMessage reply;
        try {
            reply = Protocol::AnyMessage::Parse(*parser, future.Value().CodedInputStream());
        } catch (const RpcException& error) {
            Platform::Debugging::Log::ErrorToChannel("Quarnix",
                                                     "RPC failed!  Rpc Method: {0}, Rpc Id: {1}, Rpc Status: {2}",
                                                     rpcMethod, error.RpcId(), error.Status());
            return promise.CompleteFailed(error);
        } catch (const std::exception&) {
            return promise.CompleteFailed(std::current_exception());
        }
        if (reply)
            onReply(std::move(reply));
        else
            promise.CompleteFailed(FailedToParseRpcResponseException(rpcMethod, *parser));
    }

    int32_t rpcMethod;
    const Protocol::MessageType* parser;
    IPromise promise;
    Callback<void(Protocol::AnyMessage)> onReply;
    bool wasCancelled = false;
};

} // namespace

RpcHelper::RpcHelper(Ref<IRpcManager> rpcManager)
    : m_rpcManager(std::move(rpcManager))
{
}

Callback<> RpcHelper::Send(Rpc rpc, IPromise promise, Callback<void(Protocol::AnyMessage)> onReply)
{
    const auto send = std::make_shared<OpenSend>(OpenSend{rpc.method, rpc.parser, promise, std::move(onReply)});
    const auto request = m_rpcManager->CreateActionRequest(
        rpc.method, std::move(rpc.args), Unowned([send](const ResponseFuture& future) { send->Complete(future); }));
    const int32_t requestId = m_rpcManager->Send(request, rpc.timeoutMs, rpc.retryDelayMs);
    // Nothing was sent, so no answer will come: the caller hears at once instead of waiting for ever.
    if (requestId == IRpcManager::INVALID_RPC_ID) {
        promise.CompleteFailed(RpcException(requestId, RpcStatus::DispatchError));
        return nullptr;
    }
    // The promise keeps this handler, so the handler reaches the promise only through the send: holding it as well
    // kept an unanswered promise alive for ever. A send that is gone has been answered, or its manager has gone.
    return Unowned([send = std::weak_ptr(send), manager = m_rpcManager, requestId] {
        const auto open = send.lock();
        if (!open)
            return;
        open->wasCancelled = true;
        if (manager)
            manager->Cancel(requestId);
        open->promise.CompleteFailed(PromiseCancelledException());
    });
}

} // namespace Veltrix::Quarnix
