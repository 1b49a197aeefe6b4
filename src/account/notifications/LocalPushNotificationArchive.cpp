/*
 * Registers the authored entries for reflection and looks one up by type, turning its relative
 * delay into a local delivery time.
 */
#include "account/notifications/LocalPushNotificationArchive.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace Tavro {

void SerializableNotification::Describe(TypeBuilder<SerializableNotification>& type)
{
    type.Field<&SerializableNotification::Notification>().Field<&SerializableNotification::DeliveryDelayMinutes>();
}

void LocalPushNotificationArchive::Describe(TypeBuilder<LocalPushNotificationArchive>& type)
{
    type.Field<&LocalPushNotificationArchive::m_notifications>();
}

std::optional<LocalNotification> LocalPushNotificationArchive::TryGetNotification(NotificationType type) const
{
    for (const SerializableNotification& entry : m_notifications) {
        if (entry.Notification.Type != type)
            continue;
        // The entry is copied so that the archive keeps no delivery time of its own. With a delay
        // of 90 minutes, a call at 10:00 gives 11:30 and one at 10:05 gives 11:35.
        LocalNotification notification = entry.Notification;
        notification.DeliveryTime = Time::LocalNow() + Duration::FromMinutes(entry.DeliveryDelayMinutes);
        return notification;
    }
    return std::nullopt;
}

} // namespace Tavro
