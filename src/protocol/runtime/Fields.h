#pragma once

#include "protocol/runtime/AnyMessage.h"

#include <variant>
#include <vector>

namespace Protocol {

/// A field as read. An absent sub-message is `std::monostate`; enumerators, bytes, lists and maps come as text.
struct Field {
    std::string_view Name;
    std::variant<std::monostate, bool, int32_t, uint32_t, int64_t, uint64_t, float, double, std::string, MessageView>
        Value;
};

/// Every field in the schema's order. A oneof member that is not set reads as its default.
std::vector<Field> FieldsOf(MessageView message);

/// The class of each field that holds one message, oneof members included, in the schema's order.
std::vector<const MessageType*> MemberTypesOf(const MessageType& type);

/// A new `wrapper` whose one set field is the first of `member`'s class. Throws ArgumentError when it has none.
AnyMessage Wrap(const MessageType& wrapper, MessageView member);

} // namespace Protocol
