/*
 * Turns one action into a request on the RPC manager and settles the caller's promise from what
 * comes back. A decoded reply goes to onReply, through which SendRpc completes the promise with
 * the typed message; the failure paths here complete it as failed and leave onReply uncalled.
 */
#include "platform/social/core/RpcHandler.h"

#include "foundation/logging/Log.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

using namespace Promises;
namespace Log = Debugging::Log;

RpcHandler::RpcHandler(Ref<Quarnix::IRpcManager> rpcManager)
    : m_rpcManager(std::move(rpcManager))
{
}

void RpcHandler::Send(int32_t action, Protocol::AnyMessage inProto, const Protocol::MessageType& replyType,
                      int32_t rpcRetryDelayMs, int32_t rpcTimeoutMs, IPromise promise,
                      Callback<void(Protocol::AnyMessage)> onReply)
{
    if (!m_rpcManager) {
        Log::Error("RpcManager instance cannot be null");
        return promise.CompleteFailed(Error("RpcManager instance is null!"));
    }
    // The callback captures no handler, so a reply does not need this object to be alive. The
    // reply type is held by reference and has to outlive the request; SendRpc passes
    // TOutProto::TYPE.
    const auto onResponse = [action, &replyType, promise, onReply](const Quarnix::ResponseFuture& future) {
        Protocol::AnyMessage reply;
        try {
            reply = Protocol::AnyMessage::Parse(replyType, future.Value().CodedInputStream());
        } catch (const Quarnix::RpcException& error) {
            if (error.Status() == Quarnix::RpcStatus::CancelledRequest)
                return promise.CompleteFailed(
                    Error("Request was cancelled: {0}. Action id: {1}", error.RpcId(), action));
            return promise.CompleteFailed(Error("Request failed: {0}. Action id: {1}", error.Status(), action));
        } catch (const std::exception&) {
            // A reply that cannot be decoded must not leave the caller waiting.
            return promise.CompleteFailed(std::current_exception());
        }
        Log::Verbose("[CrossGameSocial] RpcManager received response for action {0}", action);
        onReply(std::move(reply));
    };
    const auto request = m_rpcManager->CreateActionRequest(action, std::move(inProto), Unowned(onResponse));
    Log::Verbose("[CrossGameSocial] RpcManager sending request for action {0}", action);
    // With the defaults of SocialRpcHandler this passes 10000 as the time-out and then 1000 as the
    // retry delay; both are plain integers, so swapping them would still compile.
    if (m_rpcManager->Send(request, rpcTimeoutMs, rpcRetryDelayMs) == Quarnix::IRpcManager::INVALID_RPC_ID) {
        // Nothing was sent and no callback will run.
        promise.CompleteFailed(Error("Request failed: {0}. Action id: {1}", Quarnix::RpcStatus::DispatchError, action));
    }
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal
