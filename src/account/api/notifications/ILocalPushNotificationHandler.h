#pragma once

#include "account/api/notifications/LocalNotification.h"
#include "engine/object/Object.h"

#include <optional>

namespace Tavro {

/// The phone's side of the local notifications: posts them, cancels them and says which opened the application.
class ILocalPushNotificationHandler : public virtual Object {
public:
    virtual void InitializeHandler() = 0;
    /// Cancels what the application had scheduled on the phone, and schedules the reminders again.
    virtual void ScheduleNotifications() = 0;
    /// A test notification one minute ahead.
    virtual void ScheduleTestNotification() = 0;
    /// Posts it under its own id.
    virtual void ScheduleNotification(const LocalNotification& notification) = 0;
    virtual void CancelDisplayedNotification(int32_t id) = 0;
    virtual void CancelScheduledNotification(int32_t id) = 0;
    /// Notes which reminders the phone has delivered.
    virtual void UpdateNotificationsStatus() = 0;
    /// The notification that the player opened the application with.
    virtual std::optional<LocalNotification> GetLastRespondedNotification() = 0;
};

} // namespace Tavro
