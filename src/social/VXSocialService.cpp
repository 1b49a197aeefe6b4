#include "social/VXSocialService.h"

#include "account/notifications/InboxNotification.h"
#include "core/rpc/IRPCManager.h"
#include "core/rpc/repositories/RPCRepository.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/platform/NotificationInboxRpc.h"
#include "protocol/platform/SocialAction.h"
#include "signals/SignalBus.h"

namespace Tavro {

using Veltrix::Social::Protos::SocialAction;
namespace Platform = Veltrix::Platform::Protos;

void VXSocialService::Describe(TypeBuilder<VXSocialService>& type)
{
    type.Inject(&VXSocialService::m_rpcManager).Inject(&VXSocialService::m_signalBus);
}

std::shared_ptr<Quarnix::IActionRequest> VXSocialService::GetNotificationInbox()
{
    return m_rpcManager->CreateActionRequest<SocialAction::GET_INBOX>(
        {}, {this, [this](const Platform::GetNotificationInboxOutProto& reply) {
                 if (reply.Result != Platform::GetNotificationInboxOutProto::Types::Result::SUCCESS) {
                     LogWarning("The notification inbox was not fetched: {}", reply.Result);
                     return;
                 }
                 m_signalBus->Fire(InboxDidUpdateSignal::From(reply, InboxUpdateResult::Success));
             }});
}

void VXSocialService::MarkMessageRead(const InboxNotification& notification)
{
    MarkMessagesRead({notification});
}

void VXSocialService::MarkMessagesRead(const std::vector<InboxNotification>& notifications)
{
    if (notifications.empty())
        return;
    Platform::UpdateNotificationProto request{.State = Platform::NotificationState::VIEWED};
    for (const InboxNotification& notification : notifications) {
        request.NotificationIds.push_back(notification.NotificationId);
        request.CreateTimestampMs.push_back(notification.CreationTime.ToUnixMilliseconds());
    }
    m_rpcManager->Send<SocialAction::UPDATE_NOTIFICATION>(std::move(request),
                                                          {this, [](const Platform::UpdateNotificationOutProto& reply) {
                                                               if (reply.State != Platform::NotificationState::VIEWED)
                                                                   LogWarning("The inbox's read marks were not kept");
                                                           }});
}

/// Only content names it, so it needs no header. Its replies go to the social service.
class GetNotificationInboxRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<GetNotificationInboxRPCRepository>& type)
    {
        type.Inject(&GetNotificationInboxRPCRepository::m_socialService);
    }

    RPCAction MethodOrAction() const override { return SocialAction::GET_INBOX; }
    ActionRequestPtr MakeRequest(const RPCContext&) override { return m_socialService->GetNotificationInbox(); }

private:
    Ref<ISocialService> m_socialService;
};

} // namespace Tavro
