#pragma once

#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Veltrix::Platform::Marketing::Notifications {

enum class PandexNotificationSubscriptionType : int32_t { OPTED_IN, SUBSCRIBED, UNSUBSCRIBED };

/// What the SDK takes as an event property. Wider integers are only those that do not fit 32 bits.
using PandexEventValue = std::variant<bool, int32_t, uint32_t, int64_t, uint64_t, double, std::string>;
/// What it takes as a user attribute.
using PandexAttributeValue = std::variant<bool, int32_t, float, std::string>;

/// The player-messaging SDK's engine binding, as far as the wrapper uses it. The host supplies it as a port.
class IPandexSdk {
public:
    virtual ~IPandexSdk() = default;
    virtual void LogCustomEvent(const std::string& eventName,
                                const OrderedMap<std::string, PandexEventValue>& properties) = 0;
    virtual void SetCustomUserAttribute(const std::string& key, const PandexAttributeValue& value) = 0;
    virtual void ChangeUser(const std::string& externalId) = 0;
    virtual void EnableSDK() = 0;
    virtual void DisableSDK() = 0;
    virtual void WipeData() = 0;
    virtual void RegisterPushToken(const std::string& token) = 0;
    virtual void SetPushNotificationSubscriptionType(PandexNotificationSubscriptionType type) = 0;
};

} // namespace Veltrix::Platform::Marketing::Notifications
