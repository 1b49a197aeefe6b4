#pragma once

#include "protocol/runtime/AnyMessage.h"

#include <optional>

namespace Protocol {

/// The message of a class that has every field at its default.
template <class T>
const T& DefaultOf()
{
    static const T EMPTY{};
    return EMPTY;
}

/// A sub-message that may be absent. Reading through an absent one throws NullReferenceError.
template <class T>
class Optional {
public:
    Optional() = default;
    Optional(std::nullopt_t) {}
    Optional(const T& message)
        : m_held(MessageView(message))
    {
    }

    Optional(T&& message)
        : m_held(std::move(message))
    {
    }

    explicit operator bool() const { return m_held.Address() != nullptr; }
    bool operator==(const Optional&) const = default;

    T* operator->() { return &m_held.As<T>(); }
    const T* operator->() const { return &m_held.As<T>(); }
    T& operator*() { return m_held.As<T>(); }
    const T& operator*() const { return m_held.As<T>(); }

    /// Null when absent.
    T* Get() { return static_cast<T*>(m_held.Address()); }
    const T* Get() const { return static_cast<const T*>(m_held.Address()); }

    const T& OrDefault() const { return *this ? *Get() : DefaultOf<T>(); }
    /// Creates the message when it is absent.
    T& Mutable() { return *static_cast<T*>(m_held.Mutable(T::TYPE)); }
    void Reset() { m_held = {}; }

    AnyMessage& Erased() { return m_held; }
    const AnyMessage& Erased() const { return m_held; }

private:
    AnyMessage m_held; // The only member: field tables address it as the field itself.
};

/// A oneof's message member as read: like a const Optional, but it only points into the message that holds it.
template <class T>
class OptionalView {
public:
    explicit OptionalView(const void* message)
        : m_message(static_cast<const T*>(message))
    {
    }

    explicit operator bool() const { return m_message != nullptr; }
    operator Optional<T>() const { return m_message ? Optional<T>(*m_message) : Optional<T>(); }

    const T* operator->() const { return &**this; }
    const T& operator*() const
    {
        if (!m_message)
            Detail::ThrowAbsent(T::TYPE);
        return *m_message;
    }

    const T* Get() const { return m_message; }
    const T& OrDefault() const { return m_message ? *m_message : DefaultOf<T>(); }

private:
    const T* m_message;
};

} // namespace Protocol
