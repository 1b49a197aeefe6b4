#pragma once

#include "foundation/promises/Promise.h"
#include "platform/plugin/rpc/IRpcManager.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

/// Sends one typed request as one platform action, and gives its decoded reply as a future. Main thread only.
class RpcHandler {
public:
    explicit RpcHandler(Ref<Quarnix::IRpcManager> rpcManager);

    /// The retry delay comes before the time-out here; the plugin takes them the other way round. A request of this
    /// module cannot be cancelled.
    template <Protocol::Message TOutProto>
    Promises::Future<TOutProto> SendRpc(int32_t action, Protocol::AnyMessage inProto, int32_t rpcRetryDelayMs,
                                        int32_t rpcTimeoutMs)
    {
        Promises::Future<TOutProto> future;
        const auto promise = Promises::Promise<TOutProto>::Create(future);
        Send(action, std::move(inProto), TOutProto::TYPE, rpcRetryDelayMs, rpcTimeoutMs, promise,
             Unowned([promise](Protocol::AnyMessage reply) {
                 promise.CompleteSucceeded(std::move(reply.As<TOutProto>()));
             }));
        return future;
    }

private:
    void Send(int32_t action, Protocol::AnyMessage inProto, const Protocol::MessageType& replyType,
              int32_t rpcRetryDelayMs, int32_t rpcTimeoutMs, Promises::IPromise promise,
              Callback<void(Protocol::AnyMessage)> onReply);

    Ref<Quarnix::IRpcManager> m_rpcManager;
};

/// Sends platform actions directly, with no proxy envelope.
class PlatformRpcHandler {
public:
    explicit PlatformRpcHandler(Ref<Quarnix::IRpcManager> rpcManager)
        : m_rpcHandler(std::move(rpcManager))
    {
    }

    template <auto Action>
        requires Protocol::Action<Action>
    Promises::Future<Protocol::ReplyOf<Action>> Send(Protocol::RequestOf<Action> inProto, int32_t rpcRetryDelayMs,
                                                     int32_t rpcTimeoutMs)
    {
        return m_rpcHandler.SendRpc<Protocol::ReplyOf<Action>>(int32_t(Action), std::move(inProto), rpcRetryDelayMs,
                                                               rpcTimeoutMs);
    }

private:
    RpcHandler m_rpcHandler;
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal
