#pragma once

#include "social/ISocialService.h"

namespace Tavro {

class IRPCManager;
class SignalBus;

/// The social calls through the RPC manager's proxy: the inbox and its read marks.
class VXSocialService final : public ISocialService {
public:
    static void Describe(TypeBuilder<VXSocialService>& type);

    std::shared_ptr<Quarnix::IActionRequest> GetNotificationInbox() override;
    void MarkMessageRead(const InboxNotification& notification) override;
    void MarkMessagesRead(const std::vector<InboxNotification>& notifications) override;

private:
    Ref<IRPCManager> m_rpcManager;
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
