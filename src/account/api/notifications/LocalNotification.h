#pragma once

#include "engine/base/DateTime.h"
#include "engine/reflect/Type.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tavro {

/// What a notification that a feature posts announces.
enum class NotificationType : int32_t { None = 0, BeaconFoundRewards = 1, BeaconFoundEnemy = 2 };

/// When a scheduled notification reaches the phone.
enum class NotificationScheduleType : int32_t { Immediately = 0, OnAppBackgrounded = 1 };

/// What the game does when the player opens it from the notification.
enum class NotificationIntent : int32_t { None = 0, ActiveBeacons = 1 };

/// A notification that the client posts on the phone itself. Times are the device's local time.
struct LocalNotification {
    static void Describe(TypeBuilder<LocalNotification>& type);

    /// Strictly after its delivery time by the device's clock.
    bool IsExpired() const;
    /// The intent as the notification carries it, as JSON: {"Intent":1}.
    std::string SerializedIntent() const;

    int32_t ID = 0; ///< The phone's id; 0 until one is given.
    NotificationType Type = NotificationType::None;
    std::string Title;       ///< A text id.
    std::string Description; ///< A text id.
    DateTime DeliveryTime;
    std::string ChannelID; ///< Empty for the default channel.
    NotificationScheduleType ScheduleType = NotificationScheduleType::Immediately;
    NotificationIntent Intent = NotificationIntent::None;
};

/// The intent data that a posted notification carries: {"Intent":1}.
struct IntentData {
    static void Describe(TypeBuilder<IntentData>& type);

    /// Nothing unless the text is in the form that SerializedIntent writes.
    static std::optional<IntentData> TryParse(std::string_view text);

    NotificationIntent Intent = NotificationIntent::None;
};

} // namespace Tavro
