#pragma once

#include "ar/net/serialization/GlobalSerializer.h"
#include "protocol/platform/ShimClientActions.h"

namespace Veltrix::Ormek::Networking::Mirelle {

/// How the shim's messages travel: the Base64 text of their encoding, one byte a character.
struct ServerProtoEncoder {
    static Bytes ProtoToServerBytes(ByteView protoBytes);
    /// Throws a FormatError for bytes that are no Base64 text.
    static Bytes ServerBytesToProto(ByteView incomingBytes);
};

/// One of the shim's messages in its travelling form, read from the whole payload.
template <class T>
class ShimProtoSerializer : public Serialization::BaseItemSerializer<T> {
protected:
    void DoSerialize(Serialization::BinarySerializer& serializer, const T& item) const override
    {
        serializer.WriteBytes(ServerProtoEncoder::ProtoToServerBytes(item.ToBytes()));
    }
    std::optional<T> DoDeserialize(Serialization::BinaryDeserializer& deserializer) const override
    {
        return T::Parse(ServerProtoEncoder::ServerBytesToProto(deserializer.ReadBytes(deserializer.Rest().size())));
    }
};

class ClientSpawnObjectProtoSerializer final
    : public ShimProtoSerializer<Com::Veltrixproject::Mirelle::Shim::ClientSpawnObjectProto> {
public:
    static const std::shared_ptr<const ClientSpawnObjectProtoSerializer> Instance;
};

class ClientDespawnObjectProtoSerializer final
    : public ShimProtoSerializer<Com::Veltrixproject::Mirelle::Shim::ClientDespawnObjectProto> {
public:
    static const std::shared_ptr<const ClientDespawnObjectProtoSerializer> Instance;
};

class ClientUpdatePositionProtoSerializer final
    : public ShimProtoSerializer<Com::Veltrixproject::Mirelle::Shim::ClientUpdateObjectPositionProto> {
public:
    static const std::shared_ptr<const ClientUpdatePositionProtoSerializer> Instance;
};

} // namespace Veltrix::Ormek::Networking::Mirelle
