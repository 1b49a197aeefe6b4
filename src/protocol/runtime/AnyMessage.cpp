/*
 * Implements the owning holder of a message whose class is known only at run time: a pointer to
 * the class's table and a heap object that is created, cloned, compared and destroyed through it.
 * The two pointers are set or empty together.
 */
#include "protocol/runtime/AnyMessage.h"

namespace Protocol {

void Detail::ThrowAbsent(const MessageType& type)
{
    throw Engine::NullReferenceError("An absent {} was read", type.Name);
}

AnyMessage::AnyMessage(MessageView message)
    : m_type(&message.Type())
    , m_message(m_type->clone(message.Address()))
{
}

AnyMessage::AnyMessage(const AnyMessage& other)
    : m_type(other.m_type)
    , m_message(other ? m_type->clone(other.m_message) : nullptr)
{
}

AnyMessage AnyMessage::Parse(const MessageType& type, Engine::ByteView bytes)
{
    AnyMessage message;
    Detail::Decode(type, message.Mutable(type), bytes);
    return message;
}

bool AnyMessage::operator==(const AnyMessage& other) const
{
    // Types are compared first, so equals sees two messages of one class; two empty holders are
    // equal.
    return m_type == other.m_type && (!m_message || m_type->equals(m_message, other.m_message));
}

MessageView AnyMessage::View() const
{
    if (!m_message)
        throw Engine::NullReferenceError("An absent message was read");
    return {*m_type, m_message};
}

void* AnyMessage::Mutable(const MessageType& type)
{
    if (m_type != &type) {
        // Created before the old message is destroyed, so a throwing create leaves the holder
        // unchanged.
        void* fresh = type.create();
        if (m_message)
            m_type->destroy(m_message);
        m_type = &type;
        m_message = fresh;
    }
    return m_message;
}

void* AnyMessage::Expect(const MessageType& type) const
{
    // Must come first: m_type is null in an empty holder, and the cast error below reads it.
    if (!m_message)
        Detail::ThrowAbsent(type);
    if (m_type != &type)
        throw Engine::InvalidCastError("A {} is not a {}", m_type->FullName, type.FullName);
    return m_message;
}

} // namespace Protocol
