/*
 * Carries push-token registration, notification state changes, category opt-outs and inbox reads
 * as separate asynchronous calls. Each call answers through its own future, so a caller that needs
 * one step finished before the next must chain them. The ban state comes from the base interface.
 */
#pragma once

#include "foundation/promises/Future.h"
#include "platform/social/core/ISocialRpcHandlerWrapper.h"
#include "protocol/platform/NotificationClientFwd.h"
#include "protocol/platform/NotificationInboxRpcFwd.h"

#include <string>
#include <vector>

namespace Veltrix::Platform::CrossGameSocial {

/// Push-token registration, notification states, push opt-outs and the inbox, as social actions. Offered to a host
/// game that wants it.
class INotificationService : public ISocialRpcHandlerWrapper {
public:
    template <class T = void>
    using Future = Promises::Future<T>;

    // The four token calls share one reply type, so the type of a reply does not tell a
    // registration from a removal.
    virtual Future<Protos::PushNotificationRegistryOutProto>
    RegisterPushNotificationGcmToken(Protos::GcmToken gcmToken) = 0;
    virtual Future<Protos::PushNotificationRegistryOutProto>
    RegisterPushNotificationApnToken(Protos::ApnToken apnToken) = 0;
    virtual Future<Protos::PushNotificationRegistryOutProto>
    UnregisterPushNotificationGcmToken(Protos::GcmToken gcmToken) = 0;
    virtual Future<Protos::PushNotificationRegistryOutProto>
    UnregisterPushNotificationApnToken(Protos::ApnToken apnToken) = 0;
    virtual Future<Protos::UpdateNotificationOutProto>
    UpdateNotification(std::vector<std::string> notificationIds, std::vector<int64_t> createTimestampMs,
                       Protos::NotificationState notificationState) = 0;
    virtual Future<Protos::GetNotificationInboxOutProto> GetInbox(bool isHistory, bool isReverse,
                                                                  int64_t notBeforeMs) = 0;
    // The default template argument makes this a future without a value: the caller learns whether
    // the call succeeded and has no reply to read.
    virtual Future<> OptOutPushNotificationCategories(std::vector<std::string> notificationCategories) = 0;
};

} // namespace Veltrix::Platform::CrossGameSocial
