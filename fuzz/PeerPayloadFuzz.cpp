#include "ar/net/serialization/GlobalSerializer.h"
#include "engine/base/Error.h"
#include "protocol/platform/ShimClientActions.h"

#include <cstdlib>

using namespace Veltrix::Ormek::Serialization;

namespace {

// A payload that reads as a message writes it back as a payload that reads as the same message.
template <class T>
void ReadBack(Engine::ByteView payload)
{
    const ProtobufItemSerializer serializer(T::TYPE);
    try {
        Protocol::AnyMessage message;
        {
            BinaryDeserializer reader(payload);
            message = serializer.Deserialize(reader);
        }
        Engine::Bytes again;
        {
            BinarySerializer writer(again);
            serializer.Serialize(writer, message.View());
        }
        BinaryDeserializer reader(again);
        if (!(serializer.Deserialize(reader) == message))
            std::abort();
    } catch (const Engine::FormatError&) {
    }
}

} // namespace

// What another phone sends: the Base64 text of a message's encoding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Engine::ByteView payload(data, size);
    ReadBack<Com::Veltrixproject::Mirelle::Shim::ClientSpawnObjectProto>(payload);
    ReadBack<Com::Veltrixproject::Mirelle::Shim::ClientDespawnObjectProto>(payload);
    return 0;
}
