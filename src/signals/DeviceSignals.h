#pragma once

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

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct LocalPushNotificationDidExpireSignal;
struct LocalPushNotificationDidOpenWithIntentSignal;

} // namespace Tavro
