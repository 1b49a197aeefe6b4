#pragma once

#include "account/api/notifications/LocalNotification.h"
#include "engine/base/Namespaces.h"

#include <cstdint>
#include <string>

// Signals about focus, permissions and notifications.

namespace Tavro {

enum class Permission : int32_t;

struct ApplicationFocusDidChangeSignal {
    bool IsFocused = false;
};

struct PermissionsDidChangeSignal {
    Tavro::Permission Permission{};
    bool IsAuthorized = false;
};

struct PushTokenReceivedSignal {
    std::string PushToken;
};

/// A scheduled notification's delivery time has passed.
struct LocalPushNotificationDidExpireSignal {
    LocalNotification Notification;
};

/// The player opened the game from this notification.
struct LocalPushNotificationDidOpenWithIntentSignal {
    NotificationIntent Intent() const { return Notification.Intent; }

    LocalNotification Notification;
};

} // namespace Tavro
