#pragma once

#include "ar/net/serialization/BinarySerializer.h"
#include "protocol/runtime/AnyMessage.h"

#include <functional>
#include <memory>
#include <optional>

namespace Veltrix::Ormek::Serialization {

/// Writes and reads the messages of one class.
class IItemSerializer {
public:
    virtual ~IItemSerializer() = default;
    virtual const Protocol::MessageType& DataType() const = 0;
    virtual void Serialize(BinarySerializer& serializer, Protocol::MessageView item) const = 0;
    /// Throws a FormatError for bytes that hold no such message.
    virtual Protocol::AnyMessage Deserialize(BinaryDeserializer& deserializer) const = 0;
};

/// An item serializer of one message class: it checks what it is handed and gives the class's own steps typed items.
template <class T>
class BaseItemSerializer : public IItemSerializer {
public:
    const Protocol::MessageType& DataType() const override { return T::TYPE; }

    /// Throws an InvalidCastError for a message of another class.
    void Serialize(BinarySerializer& serializer, Protocol::MessageView item) const final
    {
        if (&item.Type() != &T::TYPE)
            throw Engine::InvalidCastError("A {} is not a {}", item.Type().FullName, T::TYPE.FullName);
        Serialize(&serializer, static_cast<const T*>(item.Address()));
    }

    /// Throws an ArgumentError naming what is missing.
    void Serialize(BinarySerializer* serializer, const T* item) const
    {
        if (!serializer)
            throw Engine::ArgumentError("serializer");
        if (!item)
            throw Engine::ArgumentError("item");
        DoSerialize(*serializer, *item);
    }

    Protocol::AnyMessage Deserialize(BinaryDeserializer& deserializer) const final
    {
        return Protocol::AnyMessage(DeserializeItem(&deserializer));
    }

    /// Throws an ArgumentError without a deserializer, and an InvalidOperationError when the class's own step reads
    /// nothing.
    T DeserializeItem(BinaryDeserializer* deserializer) const
    {
        if (!deserializer)
            throw Engine::ArgumentError("deserializer");
        std::optional<T> item = DoDeserialize(*deserializer);
        if (!item)
            throw Engine::InvalidOperationError(
                "The ItemSerializer.Deserialize() returned null. This shouldn't happen.");
        return std::move(*item);
    }

protected:
    virtual void DoSerialize(BinarySerializer& serializer, const T& item) const = 0;
    virtual std::optional<T> DoDeserialize(BinaryDeserializer& deserializer) const = 0;
};

/// A message as the Base64 text of its encoding, one byte a character, taking the whole payload.
class ProtobufItemSerializer final : public IItemSerializer {
public:
    /// Throws a FormatError for a message that reads but that no receiver could use.
    using Check = std::function<void(const Protocol::AnyMessage&)>;

    explicit ProtobufItemSerializer(const Protocol::MessageType& type, Check check = {})
        : m_type(type)
        , m_check(std::move(check))
    {
    }

    const Protocol::MessageType& DataType() const override { return m_type; }
    void Serialize(BinarySerializer& serializer, Protocol::MessageView item) const override;
    Protocol::AnyMessage Deserialize(BinaryDeserializer& deserializer) const override;

private:
    const Protocol::MessageType& m_type;
    Check m_check;
};

/// The process-wide registry of item serializers, by message class and by name. Any thread may use it.
class GlobalSerializer {
public:
    /// A later registration for the same class replaces the earlier one.
    static void Register(std::shared_ptr<const IItemSerializer> serializer);
    /// Null when the class has none.
    static std::shared_ptr<const IItemSerializer> TryGetItemSerializer(const Protocol::MessageType& type);
    static std::shared_ptr<const IItemSerializer> TryGetItemSerializer(std::string_view name);

    /// The check, if any, refuses a message that reads but that no receiver could use, by a FormatError.
    template <class T>
    static void RegisterProtobuf(std::function<void(const T&)> check = {})
    {
        ProtobufItemSerializer::Check untyped;
        if (check)
            untyped = [check = std::move(check)](const Protocol::AnyMessage& message) { check(message.As<T>()); };
        Register(std::make_shared<ProtobufItemSerializer>(T::TYPE, std::move(untyped)));
    }
};

} // namespace Veltrix::Ormek::Serialization
