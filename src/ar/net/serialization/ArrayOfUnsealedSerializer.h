#pragma once

#include "ar/net/serialization/GlobalSerializer.h"
#include "engine/base/Error.h"

#include <span>
#include <type_traits>
#include <vector>

namespace Veltrix::Ormek::Serialization {

/// An array whose elements may each be of another class, such as `Protocol::AnyMessage`s: the element count, then
/// for each element its class's serialization name and the bytes its class's item serializer writes, counted, since
/// an item serializer takes the whole of what it is given. An element that holds nothing has the empty name. An array
/// of one final class has no classes to tell apart, so this serializer is not for it.
template <class T>
class ArrayOfUnsealedSerializer {
public:
    /// Throws an InvalidOperationError for a final element class.
    ArrayOfUnsealedSerializer()
    {
        if constexpr (std::is_final_v<T>)
            throw Engine::InvalidOperationError(
                "This serializer is for unsealed types only. Use the ArrayOfSealedSerializer instead.");
    }

    /// Throws an InvalidOperationError for an element whose class has no item serializer.
    void Serialize(BinarySerializer& serializer, std::span<const T> items) const
    {
        serializer.Limiter().Reserve(items.size());
        serializer.WriteCompressedUInt32(static_cast<uint32_t>(items.size()));
        for (const T& item : items) {
            if (!item) {
                serializer.WriteString("");
                continue;
            }
            const Protocol::MessageType& type = *item.Type();
            serializer.WriteString(type.FullName);
            Engine::Bytes written;
            {
                BinarySerializer element(written);
                SerializerOf(type.FullName)->Serialize(element, item.View());
            }
            serializer.Limiter().Reserve(written.size());
            serializer.WriteCompressedUInt32(static_cast<uint32_t>(written.size()));
            serializer.WriteBytes(written);
        }
    }

    /// Throws a FormatError for bytes that hold no such array, and an InvalidOperationError for a class that has no
    /// item serializer.
    std::vector<T> Deserialize(BinaryDeserializer& deserializer) const
    {
        const uint32_t count = deserializer.ReadCompressedUInt32();
        deserializer.Limiter().Reserve(count);
        std::vector<T> items;
        for (uint32_t index = 0; index < count; ++index) {
            const std::string name = deserializer.ReadString();
            if (name.empty()) {
                items.emplace_back();
                continue;
            }
            const auto itemSerializer = SerializerOf(name);
            const Engine::Bytes written = deserializer.ReadBytes(deserializer.ReadCompressedUInt32());
            BinaryDeserializer element(written);
            items.emplace_back(itemSerializer->Deserialize(element));
        }
        return items;
    }

private:
    static std::shared_ptr<const IItemSerializer> SerializerOf(std::string_view name)
    {
        auto found = GlobalSerializer::TryGetItemSerializer(name);
        if (!found)
            throw Engine::InvalidOperationError("Couldn't get item serializer for {}.", name);
        return found;
    }
};

} // namespace Veltrix::Ormek::Serialization
