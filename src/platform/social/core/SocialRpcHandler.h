#pragma once

#include "platform/social/core/RpcHandler.h"
#include "platform/social/core/SocialException.h"
#include "protocol/platform/ProxyRpcFwd.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

/// Sends social actions inside the proxy envelope, follows the proxy's host reassignment and remembers a ban. Host and
/// ban belong to this object alone: every service has its own handler.
class SocialRpcHandler {
public:
    static constexpr int32_t RETRY_DELAY_MS = 1000;
    static constexpr int32_t TIMEOUT_MS = 10000;

    explicit SocialRpcHandler(Ref<Quarnix::IRpcManager> rpcManager)
        : m_rpcHandler(std::move(rpcManager))
    {
    }

    template <auto Action>
        requires Protocol::Action<Action>
    Promises::Future<Protocol::ReplyOf<Action>> SendSocialAction(Protocol::RequestOf<Action> actionProto,
                                                                 int32_t rpcRetryDelayMs = RETRY_DELAY_MS,
                                                                 int32_t rpcTimeoutMs = TIMEOUT_MS)
    {
        using TOutProto = Protocol::ReplyOf<Action>;
        Promises::Future<TOutProto> future;
        const auto promise = Promises::Promise<TOutProto>::Create(future);
        Send(uint32_t(Action), actionProto.ToBytes(), TOutProto::TYPE, rpcRetryDelayMs, rpcTimeoutMs, promise,
             Unowned([promise](Protocol::AnyMessage reply) {
                 promise.CompleteSucceeded(std::move(reply.As<TOutProto>()));
             }));
        return future;
    }

    bool ReceivedAccessDeniedError() const { return m_state->receivedAccessDeniedError; }
    /// Where the envelopes go; empty until the proxy reassigns this handler.
    const std::string& CurrentHost() const { return m_state->currentHost; }

private:
    struct State {
        std::string currentHost;
        bool receivedAccessDeniedError = false;
    };

    void Send(uint32_t action, Bytes payload, const Protocol::MessageType& replyType, int32_t rpcRetryDelayMs,
              int32_t rpcTimeoutMs, Promises::IPromise promise, Callback<void(Protocol::AnyMessage)> onReply);

    RpcHandler m_rpcHandler;
    /// Shared with the replies in flight, which may arrive after the handler is gone.
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal
