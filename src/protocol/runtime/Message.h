#pragma once

#include "engine/base/Enum.h"
#include "protocol/runtime/Oneof.h"
#include "protocol/runtime/Optional.h"

#include <functional>
#include <iosfwd>
#include <vector>

namespace Protocol {

/// The operations that all messages share. It is empty, so that messages stay aggregates.
template <class T>
struct MessageBase {
    /// Throws DecodeError.
    static T Parse(Engine::ByteView bytes)
    {
        T message{};
        Detail::Decode(T::TYPE, &message, bytes);
        return message;
    }

    /// Decodes into this message. After a DecodeError it holds what was read up to the fault.
    void MergeFrom(Engine::ByteView bytes) { Detail::Decode(T::TYPE, static_cast<T*>(this), bytes); }
    void MergeFrom(const T& other) { Detail::Merge(static_cast<T*>(this), other); }

    size_t CalculateSize() const { return Viewed().CalculateSize(); }
    size_t WriteTo(std::span<uint8_t> buffer) const { return Viewed().WriteTo(buffer); }
    Engine::Bytes ToBytes() const { return Viewed().ToBytes(); }

    T Clone() const { return static_cast<const T&>(*this); }
    int32_t GetHashCode() const { return Viewed().GetHashCode(); }
    std::string ToString() const { return Viewed().ToString(); }

private:
    MessageView Viewed() const { return {T::TYPE, static_cast<const T*>(this)}; }
};

template <Message T>
std::ostream& operator<<(std::ostream& stream, const T& message)
{
    return stream << message.ToString();
}

} // namespace Protocol

template <Protocol::Message T>
struct std::hash<T> {
    size_t operator()(const T& message) const { return static_cast<uint32_t>(message.GetHashCode()); }
};

template <Protocol::Message T>
struct fmt::formatter<T> : fmt::formatter<std::string_view> {
    auto format(const T& message, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(message.ToString(), context);
    }
};
