#pragma once

#include "core/api/rpc/RPCAction.h"
#include "core/api/rpc/RPCContext.h"
#include "engine/base/DateTime.h"
#include "platform/plugin/rpc/IRpcManager.h"
#include "protocol/runtime/ActionTraits.h"

namespace Tavro {

using Quarnix::ActionRequestPtr;

/// The game's front door to the server, on the main thread. The id names the request's and the reply's messages:
///
///     m_rpcManager->Send<Method::SET_CODENAME>(SetCodenameProto{...}, {this, &Account::OnRenamed});
///
/// where OnRenamed takes a `const SetCodenameOutProto&`; another request does not compile. A `SocialAction` travels
/// inside the proxy action. A batch that fails in transport reaches no callback: the connectivity watchdog then leads
/// to a hard reset, on which whoever waits for a reply must let go. Without the plugin nothing is built or sent.
class IRPCManager : public virtual Object {
public:
    /// None when nothing was sent.
    using BatchId = std::optional<int32_t>;
    template <class TRes>
    using ReplyCallback = Callback<void(const TRes&)>;

    virtual Ref<Quarnix::IRpcManager> BaseManager() const = 0;
    virtual std::optional<DateTime> LastServerResponseTime() const = 0;
    virtual int64_t TimeoutMs() const = 0;
    /// No callback of the batch will run.
    virtual void Cancel(int32_t id) = 0;

    /// Sends one request with its side requests, and calls back with the parsed reply.
    template <auto Id>
        requires Protocol::Action<Id>
    BatchId Send(Protocol::RequestOf<Id> request, ReplyCallback<Protocol::ReplyOf<Id>> callback,
                 Quarnix::CancellationTokenPtr cancellationToken = nullptr, const RPCContext& context = {})
    {
        return Send(CreateActionRequest<Id>(std::move(request), std::move(callback), std::move(cancellationToken)),
                    context);
    }

    /// An absent request is ignored.
    virtual BatchId Send(ActionRequestPtr request, const RPCContext& context = {}) = 0;
    /// One batch, with side requests that the sent signal does not list.
    virtual BatchId Send(std::vector<ActionRequestPtr> requests) = 0;
    /// One batch. Without the check it has no side requests and keeps the given order.
    virtual BatchId Send(std::vector<ActionRequestPtr> requests, bool checkForDependencies,
                         const RPCContext& context = {}) = 0;
    /// All that is queued during a frame travels in one batch at its end.
    virtual void QueueBundledPollRequest(ActionRequestPtr request) = 0;

    /// Builds a request without sending it.
    template <auto Id>
        requires Protocol::Action<Id>
    ActionRequestPtr CreateActionRequest(Protocol::RequestOf<Id> request, ReplyCallback<Protocol::ReplyOf<Id>> callback,
                                         Quarnix::CancellationTokenPtr cancellationToken = nullptr)
    {
        using Reply = Protocol::ReplyOf<Id>;
        ReplyCallback<Protocol::AnyMessage> untyped;
        if (callback)
            untyped = Unowned([callback](const Protocol::AnyMessage& reply) { callback(reply.As<Reply>()); });
        return CreateTypedRequest(Id, std::move(request), Reply::TYPE, std::move(untyped),
                                  std::move(cancellationToken));
    }

    /// The same, for a caller that reads the transport's outcome: the callback, spelled as a
    /// `Quarnix::ResponseCallback`, gets the reply unparsed.
    template <auto Id, std::same_as<Quarnix::ResponseCallback> RawCallback>
        requires Protocol::Action<Id>
    ActionRequestPtr CreateActionRequest(Protocol::RequestOf<Id> request, RawCallback callback,
                                         Quarnix::CancellationTokenPtr cancellationToken = nullptr)
    {
        return CreateActionRequest(Id, std::move(request), std::move(callback), std::move(cancellationToken));
    }

    /// For an id that is known only at run time, such as a repository's from content. The reply comes unparsed.
    virtual ActionRequestPtr CreateActionRequest(RPCAction action, Protocol::AnyMessage messageProto,
                                                 Quarnix::ResponseCallback callback,
                                                 Quarnix::CancellationTokenPtr cancellationToken = nullptr) = 0;

protected:
    virtual ActionRequestPtr CreateTypedRequest(RPCAction action, Protocol::AnyMessage requestProto,
                                                const Protocol::MessageType& replyType,
                                                ReplyCallback<Protocol::AnyMessage> callback,
                                                Quarnix::CancellationTokenPtr cancellationToken) = 0;
};

} // namespace Tavro
