#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "protocol/runtime/MessageType.h"

#include <string>
#include <utility>

namespace Protocol {

/// The bytes are not a valid encoding, nest too deep or are too many.
struct DecodeError : Engine::FormatError {
    using FormatError::FormatError;
};

inline constexpr int MAX_NESTING = 64;
inline constexpr size_t MAX_INPUT_BYTES = size_t{64} << 20;

/// Refers to a message of any class without owning it. Every message converts to one.
class MessageView {
public:
    template <Message T>
    MessageView(const T& message)
        : MessageView(T::TYPE, &message)
    {
    }

    MessageView(const MessageType& type, const void* message)
        : m_type(&type)
        , m_message(message)
    {
    }

    const MessageType& Type() const { return *m_type; }
    const void* Address() const { return m_message; }

    /// The message, or null when it is of another class.
    template <Message T>
    const T* TryAs() const
    {
        return m_type == &T::TYPE ? static_cast<const T*>(m_message) : nullptr;
    }

    size_t CalculateSize() const;
    /// Encodes into the front of `buffer` and returns the byte count. Throws ArgumentError when it is too small.
    size_t WriteTo(std::span<uint8_t> buffer) const;
    Engine::Bytes ToBytes() const;
    int32_t GetHashCode() const;
    std::string ToString() const;

private:
    const MessageType* m_type;
    const void* m_message;
};

namespace Detail {
[[noreturn]] void ThrowAbsent(const MessageType& type);
void Decode(const MessageType& type, void* message, Engine::ByteView bytes);
void Merge(void* target, MessageView source);
} // namespace Detail

/// Owns a message of any class, or nothing. Copies are deep.
class AnyMessage {
public:
    AnyMessage() = default;
    explicit AnyMessage(MessageView message);

    template <Message T>
    AnyMessage(T message)
        : m_type(&T::TYPE)
        , m_message(new T(std::move(message)))
    {
    }

    AnyMessage(const AnyMessage& other);
    AnyMessage(AnyMessage&& other) noexcept
        : m_type(std::exchange(other.m_type, nullptr))
        , m_message(std::exchange(other.m_message, nullptr))
    {
    }

    AnyMessage& operator=(AnyMessage other) noexcept
    {
        std::swap(m_type, other.m_type);
        std::swap(m_message, other.m_message);
        return *this;
    }

    ~AnyMessage()
    {
        if (m_message)
            m_type->destroy(m_message);
    }

    /// Throws DecodeError.
    static AnyMessage Parse(const MessageType& type, Engine::ByteView bytes);

    explicit operator bool() const { return m_message != nullptr; }
    bool operator==(const AnyMessage& other) const;

    /// Throws NullReferenceError when nothing is held.
    MessageView View() const;

    /// Throws NullReferenceError when nothing is held, and InvalidCastError for another class.
    template <Message T>
    T& As()
    {
        return *static_cast<T*>(Expect(T::TYPE));
    }

    template <Message T>
    const T& As() const
    {
        return *static_cast<const T*>(Expect(T::TYPE));
    }

    /// Both are null when nothing is held.
    const MessageType* Type() const { return m_type; }
    void* Address() const { return m_message; }

    /// The held message, which is first replaced by an empty one unless it is of this class.
    void* Mutable(const MessageType& type);

private:
    void* Expect(const MessageType& type) const;

    const MessageType* m_type = nullptr;
    void* m_message = nullptr;
};

} // namespace Protocol
