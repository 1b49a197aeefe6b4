#pragma once

// Reads fields through their tables. Private to the run time.

#include "protocol/runtime/FieldInfo.h"

#include <cstring>

namespace Protocol::Detail {

template <class T>
const T& MemberAt(const void* message, const FieldInfo& field)
{
    return *reinterpret_cast<const T*>(static_cast<const std::byte*>(message) + field.offset);
}

template <class T>
T& MemberAt(void* message, const FieldInfo& field)
{
    return *reinterpret_cast<T*>(static_cast<std::byte*>(message) + field.offset);
}

/// The storage of a single field, or of a oneof member, which becomes the one that is set.
template <class T>
T& MutableMember(void* message, const FieldInfo& field)
{
    if (field.shape == Shape::OneofMember)
        return MemberAt<Oneof>(message, field).Mutable<T>(field.number);
    return MemberAt<T>(message, field);
}

/// Calls `action` with a default value of the type in which a single field of this kind is stored.
template <class Action>
auto WithStorage(Kind kind, Action action)
{
    // clang-format off
    switch (kind) {
    case Kind::Bool: return action(bool{});
    case Kind::Int32:
    case Kind::Enum: return action(int32_t{});
    case Kind::UInt32: return action(uint32_t{});
    case Kind::Int64: return action(int64_t{});
    case Kind::UInt64: return action(uint64_t{});
    case Kind::Float: return action(float{});
    case Kind::Double: return action(double{});
    case Kind::String: return action(std::string{});
    case Kind::Bytes: return action(Engine::Bytes{});
    case Kind::Message: break;
    }
    // clang-format on
    return action(AnyMessage{});
}

/// One value inside a message: a single field, an element, or a map's key or value.
struct Value {
    const FieldInfo& field;
    Kind kind;
    const void* address; ///< Null for an absent sub-message.

    /// Numbers are copied out, because an enumeration may not be read through an int32_t.
    template <class T>
    T Load() const
    {
        if constexpr (std::is_arithmetic_v<T>) {
            T number;
            std::memcpy(&number, address, sizeof number);
            return number;
        } else {
            return *static_cast<const T*>(address);
        }
    }

    MessageView AsMessage() const { return {*field.messageType, address}; }
};

inline bool IsContainer(const FieldInfo& field)
{
    return field.shape == Shape::List || field.shape == Shape::Map;
}

/// The value of a single field or of a oneof member.
Value ValueOf(const void* message, const FieldInfo& field);

/// Whether such a field would be encoded.
bool IsSet(const void* message, const FieldInfo& field);

/// Calls `action(key, value)` for each element of a list or map; in a list the key's address is null.
void ForEachElement(const void* message, const FieldInfo& field, const std::function<void(Value, Value)>& action);

/// A field's value as ToString shows it.
std::string FieldText(const void* message, const FieldInfo& field);

} // namespace Protocol::Detail
