#pragma once

#include "account/api/notifications/LocalNotification.h"
#include "engine/object/Object.h"

namespace Tavro {

/// Posts the notifications that features ask for on the phone, keeps the list of those scheduled and reports
/// their expiry.
class ILocalPushNotificationManager : public virtual Object {
public:
    virtual void ScheduleNotification(LocalNotification notification) = 0;
    /// The ready-made notification of that type; a type without one logs a warning.
    virtual void ScheduleNotification(NotificationType type) = 0;
    /// Only one that has not expired counts.
    virtual bool IsNotificationScheduled(NotificationType type) const = 0;
    /// A test notification a minute ahead, with the reminders.
    virtual void SendTestNotification() = 0;
};

} // namespace Tavro
