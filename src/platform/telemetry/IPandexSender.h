#pragma once

#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Veltrix::Platform::Analytics::Telemetry {

/// A value handed to the player-messaging service: an integer, a floating-point number, a bool or a text.
using PandexValue = std::variant<bool, int32_t, uint32_t, int64_t, uint64_t, float, double, std::string>;
using PandexProperties = OrderedMap<std::string, PandexValue>;

/// Passes approved events and attributes, and the messaging user, to the player-messaging service.
class IPandexSender {
public:
    virtual ~IPandexSender() = default;
    virtual void SwitchUser(bool optedOut, const std::string& userId) = 0;
    virtual void SendEvent(const std::string& eventName, const PandexProperties& properties) = 0;
    virtual void SendAttribute(const std::string& attributeName, const PandexValue& attributeValue) = 0;
};

} // namespace Veltrix::Platform::Analytics::Telemetry
