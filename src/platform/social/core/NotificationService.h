/*
 * Declares the service that offers the notification calls of INotificationService and sends them
 * through a SocialRpcHandler that it holds by value. The handler gets the RPC manager at
 * construction and also supplies the access-denied state, so the service keeps no other data.
 */
#pragma once

#include "platform/social/core/INotificationService.h"
#include "platform/social/core/SocialRpcHandler.h"

namespace Veltrix::Platform::CrossGameSocial {

/// Sends the notification actions through a proxy handler of its own.
class NotificationService final : public INotificationService {
public:
    // Moves the reference on to the handler, the only member that needs it.
    explicit NotificationService(Ref<Quarnix::IRpcManager> rpcManager)
        : m_socialRpcHandler(std::move(rpcManager))
    {
    }

    // Reflects the requests sent through this service's handler, so ask it after a call has
    // failed, not before the first one.
    bool HasReceivedAccessDeniedError() const override { return m_socialRpcHandler.ReceivedAccessDeniedError(); }

    Future<Protos::PushNotificationRegistryOutProto>
    RegisterPushNotificationGcmToken(Protos::GcmToken gcmToken) override;
    Future<Protos::PushNotificationRegistryOutProto>
    RegisterPushNotificationApnToken(Protos::ApnToken apnToken) override;
    Future<Protos::PushNotificationRegistryOutProto>
    UnregisterPushNotificationGcmToken(Protos::GcmToken gcmToken) override;
    Future<Protos::PushNotificationRegistryOutProto>
    UnregisterPushNotificationApnToken(Protos::ApnToken apnToken) override;
    // Takes the vectors by value so that they can be moved into the request without another copy.
    Future<Protos::UpdateNotificationOutProto> UpdateNotification(std::vector<std::string> notificationIds,
                                                                  std::vector<int64_t> createTimestampMs,
                                                                  Protos::NotificationState notificationState) override;
    Future<Protos::GetNotificationInboxOutProto> GetInbox(bool isHistory, bool isReverse, int64_t notBeforeMs) override;
    // Returns a future without a value because the reply has no content: only success or failure
    // matters.
    Future<> OptOutPushNotificationCategories(std::vector<std::string> notificationCategories) override;

private:
    // Lives exactly as long as the service, and every action goes through it.
    Internal::SocialRpcHandler m_socialRpcHandler;
};

} // namespace Veltrix::Platform::CrossGameSocial
