/*
 * Turns messages into Base64 text and back, and keeps the process-wide lookup of item serializers.
 * Registration puts one shared serializer into two maps, keyed by its descriptor's address and by
 * its full name. Both lookups hand out shared ownership, so a serializer in use outlives its
 * replacement, and one mutex covers both maps.
 */
#include "ar/net/serialization/GlobalSerializer.h"

#include "engine/base/Encoding.h"
#include "engine/base/ProcessWide.h"

#include <map>
#include <mutex>

namespace Veltrix::Ormek::Serialization {

namespace {

struct Registry {
    std::mutex lock;
    std::map<const Protocol::MessageType*, std::shared_ptr<const IItemSerializer>> byType;
    // The transparent comparer lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<const IItemSerializer>, std::less<>> byName;
};

Engine::ProcessWide<Registry> s_registry;

} // namespace

void ProtobufItemSerializer::Serialize(BinarySerializer& serializer, Protocol::MessageView item) const
{
    // Types are compared by address, so each message class needs a single descriptor object.
    if (&item.Type() != &m_type)
        throw Engine::InvalidCastError("A {} is not a {}", item.Type().FullName, m_type.FullName);
    serializer.WriteBytes(Engine::AsBytes(Engine::Encoding::ToBase64(item.ToBytes())));
}

Protocol::AnyMessage ProtobufItemSerializer::Deserialize(BinaryDeserializer& deserializer) const
{
    const std::optional<Engine::Bytes> bytes = Engine::Encoding::FromBase64(Engine::AsText(deserializer.Rest()));
    if (!bytes)
        throw Engine::FormatError("A {} payload that is not Base64", m_type.FullName);
    Protocol::AnyMessage message = Protocol::AnyMessage::Parse(m_type, *bytes);
    // The check runs after the parse and refuses a message by throwing, so a refused message is
    // not returned.
    if (m_check)
        m_check(message);
    return message;
}

void GlobalSerializer::Register(std::shared_ptr<const IItemSerializer> serializer)
{
    const std::lock_guard guard(s_registry->lock);
    // The name entry copies the pointer first, because the next line moves it away.
    s_registry->byName[std::string(serializer->DataType().FullName)] = serializer;
    s_registry->byType[&serializer->DataType()] = std::move(serializer);
}

std::shared_ptr<const IItemSerializer> GlobalSerializer::TryGetItemSerializer(const Protocol::MessageType& type)
{
    const std::lock_guard guard(s_registry->lock);
    const auto found = s_registry->byType.find(&type);
    return found != s_registry->byType.end() ? found->second : nullptr;
}

std::shared_ptr<const IItemSerializer> GlobalSerializer::TryGetItemSerializer(std::string_view name)
{
    const std::lock_guard guard(s_registry->lock);
    const auto found = s_registry->byName.find(name);
    return found != s_registry->byName.end() ? found->second : nullptr;
}

} // namespace Veltrix::Ormek::Serialization
