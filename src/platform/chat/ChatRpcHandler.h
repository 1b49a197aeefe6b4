#pragma once

#include "platform/chat/IChatRpcHandler.h"
#include "platform/plugin/IQuarnixPlugin.h"

namespace Veltrix::Platform::Chat {

/// Sends chat actions through the platform plugin's RPC manager, and listens through its action manager.
class ChatRpcHandler final : public IChatRpcHandler {
public:
    /// Without a plugin, every call fails.
    explicit ChatRpcHandler(Ref<Quarnix::IQuarnixPlugin> plugin);

private:
    void SendAny(Rpc rpc, Callback<void(Protocol::AnyMessage)> onReply,
                 Callback<void(const std::string&)> onFailure) override;
    IPromisePtr<DownstreamBatch<Protocol::Any>> Listen(ChatProtos::ChatDownstreamMethod method) override;
    bool HasPlugin(const Callback<void(const std::string&)>& onFailure) const;

    const Ref<Quarnix::IQuarnixPlugin> m_plugin;
};

} // namespace Veltrix::Platform::Chat
