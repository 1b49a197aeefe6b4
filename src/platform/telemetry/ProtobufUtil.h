#pragma once

#include "platform/telemetry/IPandexSender.h"
#include "protocol/runtime/AnyMessage.h"

#include <string>
#include <utility>
#include <vector>

/// Flattens an event message into named values for the player-messaging service.
namespace Veltrix::Platform::Analytics::Telemetry::ProtobufUtil {

using PropertyPath = std::vector<std::string>;

/// The fields of the message that the path selects from `index` on, in the schema's order; a field that holds a
/// message is flattened into keys such as Outer_Inner_Leaf. Beyond the end of the path every field passes.
std::vector<std::pair<std::string, PandexValue>> ParseProperties(Protocol::MessageView protobuf,
                                                                 const PropertyPath& path, size_t index = 0);
/// True for null, "", "0" and "false" in any case: the text of a value that is not worth sending.
bool IsNullOrDefaultStringValue(const std::string* value);
/// The text of a value, as the default test reads it: "True" and "False" for bools.
std::string ToText(const PandexValue& value);
bool IsNumberOrBoolean(const PandexValue& value);

} // namespace Veltrix::Platform::Analytics::Telemetry::ProtobufUtil
