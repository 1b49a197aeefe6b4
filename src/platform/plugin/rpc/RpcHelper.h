#pragma once

#include "foundation/promises/Promise.h"
#include "platform/plugin/rpc/IRpcManager.h"

namespace Veltrix::Quarnix {

/// A reply held no message of the expected class.
struct FailedToParseRpcResponseException : Error {
    FailedToParseRpcResponseException(int32_t rpcId, const Protocol::MessageType& rpcResponseType)
        : Error("Invalid response received for RPC '{0}'. Unable to parse data to type '{1}'!", rpcId,
                rpcResponseType.FullName)
        , RpcId(rpcId)
        , RpcResponseType(&rpcResponseType)
    {
    }

    int32_t RpcId; ///< The action's method.
    const Protocol::MessageType* RpcResponseType;
};

/// Sends one action, and gives its parsed reply as a future that can be cancelled. Main thread only.
class IRpcHelper : public virtual Object {
public:
    template <Protocol::Message TResponse>
    Platform::Promises::CancellableFuture<TResponse>
    SendRpc(int32_t rpcMethod, Protocol::AnyMessage args, int32_t timeoutMs = IRpcManager::DEFAULT_RPC_TIMEOUT_MS,
            int32_t retryDelayMs = IRpcManager::DEFAULT_RPC_RETRY_DELAY_MS)
    {
        Platform::Promises::CancellableFuture<TResponse> future;
        const auto promise = Platform::Promises::CancellablePromise<TResponse>::Create(future);
        const Callback<> cancel = Send({rpcMethod, std::move(args), &TResponse::TYPE, timeoutMs, retryDelayMs}, promise,
                                       Unowned([promise](Protocol::AnyMessage reply) {
                                           promise.CompleteSucceeded(std::move(reply.As<TResponse>()));
                                       }));
        promise.OnCancelRequested(cancel);
        return future;
    }

protected:
    struct Rpc {
        int32_t method;
        Protocol::AnyMessage args;
        const Protocol::MessageType* parser;
        int32_t timeoutMs;
        int32_t retryDelayMs;
    };

    /// Either fails the promise or calls `onReply`. Gives the step that cancels the send.
    virtual Callback<> Send(Rpc rpc, Platform::Promises::IPromise promise,
                            Callback<void(Protocol::AnyMessage)> onReply) = 0;
};

/// Sends through the plugin's RPC manager. Its sends go on without it.
class RpcHelper final : public IRpcHelper {
public:
    explicit RpcHelper(Ref<IRpcManager> rpcManager);

private:
    Callback<> Send(Rpc rpc, Platform::Promises::IPromise promise,
                    Callback<void(Protocol::AnyMessage)> onReply) override;

    Ref<IRpcManager> m_rpcManager;
};

} // namespace Veltrix::Quarnix
