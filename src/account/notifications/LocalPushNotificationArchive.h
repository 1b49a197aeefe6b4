#pragma once

#include "account/api/notifications/LocalNotification.h"
#include "engine/scene/Asset.h"

#include <vector>

namespace Tavro {

/// A ready-made notification, and how long after it is scheduled it fires.
struct SerializableNotification {
    static void Describe(TypeBuilder<SerializableNotification>& type);

    LocalNotification Notification;
    double DeliveryDelayMinutes = 0;
};

/// The notifications that features schedule by their type, as content authors them.
class LocalPushNotificationArchive final : public Asset {
public:
    static void Describe(TypeBuilder<LocalPushNotificationArchive>& type);

    /// The first of that type, due its delay from the device's local now.
    std::optional<LocalNotification> TryGetNotification(NotificationType type) const;

private:
    std::vector<SerializableNotification> m_notifications;
};

} // namespace Tavro
