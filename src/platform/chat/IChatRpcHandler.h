#pragma once

#include "platform/chat/ChatPromise.h"
#include "platform/plugin/IActionManager.h"
#include "protocol/AnyFwd.h"
#include "protocol/chat/PlatformChatFwd.h"
#include "protocol/runtime/AnyMessage.h"

namespace Veltrix::Platform::Chat {

namespace ChatProtos = ::Veltrix::Chat::Protos;
using Quarnix::DownstreamAction;
template <class T>
using DownstreamBatch = std::vector<DownstreamAction<T>>;

/// Carries chat actions to the platform and hears what it pushes.
class IChatRpcHandler : public virtual Object {
public:
    template <Protocol::Message OutProto>
    IPromisePtr<OutProto> Send(ChatProtos::ChatAction action, Protocol::AnyMessage inProto, int32_t rpcRetryDelayMs,
                               int32_t rpcTimeoutMs)
    {
        const auto promise = Promise<OutProto>::Create();
        SendAny({action, std::move(inProto), OutProto::TYPE, rpcRetryDelayMs, rpcTimeoutMs},
                Unowned([promise](Protocol::AnyMessage reply) { promise->Complete(reply.As<OutProto>()); }),
                Unowned([promise](const std::string& message) { promise->Error(message); }));
        return promise;
    }

    /// Completes again with every batch that the platform pushes for the method. Chat pushes come inside an Any.
    virtual IPromisePtr<DownstreamBatch<Protocol::Any>> Listen(ChatProtos::ChatDownstreamMethod method) = 0;

protected:
    struct Rpc {
        ChatProtos::ChatAction action;
        Protocol::AnyMessage inProto;
        const Protocol::MessageType& replyType;
        int32_t retryDelayMs;
        int32_t timeoutMs;
    };

    /// Calls exactly one of the two, on the main thread.
    virtual void SendAny(Rpc rpc, Callback<void(Protocol::AnyMessage)> onReply,
                         Callback<void(const std::string&)> onFailure) = 0;
};

} // namespace Veltrix::Platform::Chat
