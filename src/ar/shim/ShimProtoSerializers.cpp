/*
 * Converts message encodings to Base64 text and back, and defines the shared instance of each shim
 * serializer. The serializer template runs an outgoing encoding through the first conversion, and
 * an incoming payload through the second before parsing it.
 */
#include "ar/shim/ShimProtoSerializers.h"

#include "engine/base/Encoding.h"

namespace Veltrix::Ormek::Networking::Mirelle {

Bytes ServerProtoEncoder::ProtoToServerBytes(ByteView protoBytes)
{
    // Base64 spends four characters on three bytes, so a 30-byte encoding travels as 40 bytes.
    return Engine::ToBytes(Engine::Encoding::ToBase64(protoBytes));
}

Bytes ServerProtoEncoder::ServerBytesToProto(ByteView incomingBytes)
{
    std::optional<Bytes> bytes = Engine::Encoding::FromBase64(Engine::AsText(incomingBytes));
    // An empty optional means the text failed to decode, which differs from decoding to zero
    // bytes.
    if (!bytes)
        throw FormatError("A payload of the backend that is not Base64");
    return std::move(*bytes);
}

const std::shared_ptr<const ClientSpawnObjectProtoSerializer> ClientSpawnObjectProtoSerializer::Instance =
    std::make_shared<ClientSpawnObjectProtoSerializer>();
const std::shared_ptr<const ClientDespawnObjectProtoSerializer> ClientDespawnObjectProtoSerializer::Instance =
    std::make_shared<ClientDespawnObjectProtoSerializer>();
const std::shared_ptr<const ClientUpdatePositionProtoSerializer> ClientUpdatePositionProtoSerializer::Instance =
    std::make_shared<ClientUpdatePositionProtoSerializer>();

} // namespace Veltrix::Ormek::Networking::Mirelle
