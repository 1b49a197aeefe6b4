#pragma once

#include "platform/accounts/pacewell/util/AsLog.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "platform/plugin/rpc/IRpcManager.h"
#include "protocol/runtime/ActionTraits.h"

namespace Veltrix::Platform::Pacewell::Util {

/// Typed requests through the plugin. A reply is always delivered: an empty one with the status of a failure.
class RpcHelper {
public:
    RpcHelper() = default;
    explicit RpcHelper(Ref<Quarnix::IQuarnixPlugin> plugin)
        : m_plugin(std::move(plugin))
    {
    }

    /// The id names the request's and the reply's messages.
    template <auto Id>
        requires Protocol::Action<Id>
    Quarnix::ActionRequestPtr
    CreateActionRequest(Protocol::RequestOf<Id> payload,
                        Callback<void(const Protocol::ReplyOf<Id>&, Quarnix::RpcStatus)> callback,
                        Quarnix::CancellationTokenPtr cancelToken = nullptr) const
    {
        using Reply = Protocol::ReplyOf<Id>;
        const auto onResponse = [callback](const Quarnix::ResponseFuture& future) {
            Protocol::AnyMessage reply = Reply();
            const Quarnix::RpcStatus status = Read(future, reply);
            callback(reply.As<Reply>(), status);
        };
        return m_plugin->RpcManager()->CreateActionRequest(int32_t(Id), std::move(payload), Unowned(onResponse),
                                                           std::move(cancelToken));
    }

    /// False if it was not sent; its callback then never runs.
    bool SendRpc(Quarnix::ActionRequestPtr request) const;

private:
    static Quarnix::RpcStatus Read(const Quarnix::ResponseFuture& future, Protocol::AnyMessage& reply);

    Ref<Quarnix::IQuarnixPlugin> m_plugin;
};

} // namespace Veltrix::Platform::Pacewell::Util
