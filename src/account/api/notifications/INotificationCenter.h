#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Callback.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tavro {

/// A channel that the phone groups notifications by, with how loud they are.
struct PlatformNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int32_t Importance = 3; ///< The phone's default.
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    std::vector<int64_t> VibrationPattern;
    int32_t LockScreenVisibility = 0; ///< Private.
};

/// What one notification on the phone shows, and the text that it hands back when the player opens it.
struct PlatformNotification {
    std::string Title;
    std::string Text;
    DateTime FireTime; ///< Device local time.
    bool ShouldAutoCancel = false;
    std::string IntentData;
};

/// The phone's status of a scheduled notification.
enum class PlatformNotificationStatus : int32_t { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

/// A notification that the phone delivered or that the player opened the application with.
struct PlatformNotificationIntent {
    int32_t Id = 0;
    std::string Channel;
    PlatformNotification Notification;
};

/// The port to the phone's local-notification service.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    /// False when the phone has no notification service.
    virtual bool Initialize() = 0;
    virtual void RegisterChannel(const PlatformNotificationChannel& channel) = 0;
    /// The phone's id of the notification.
    virtual int32_t SendNotification(const PlatformNotification& notification, const std::string& channel) = 0;
    virtual void SendNotificationWithExplicitID(const PlatformNotification& notification, const std::string& channel,
                                                int32_t id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelScheduledNotification(int32_t id) = 0;
    virtual void CancelDisplayedNotification(int32_t id) = 0;
    virtual void CancelNotification(int32_t id) = 0;
    virtual PlatformNotificationStatus CheckScheduledNotificationStatus(int32_t id) = 0;
    /// The notification that opened the application, if one did.
    virtual std::optional<PlatformNotificationIntent> GetLastNotificationIntent() = 0;
    /// Called for notifications that arrive while the application runs; an empty callback removes it.
    virtual void SetNotificationReceivedCallback(Callback<void(const PlatformNotificationIntent&)> callback) = 0;
};

} // namespace Tavro
