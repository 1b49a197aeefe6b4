/*
 * Writes a vector's encoding to the stream as it stands and parses it back from whatever the
 * payload still holds. Reading takes the rest of the payload, so nothing can follow the vector in
 * it.
 */
#include "ar/shim/Vector3ProtoSerializer.h"

namespace Veltrix::Ormek::Networking::Mirelle {

using Com::Veltrixproject::Mirelle::Shim::Vector3Proto;

const std::shared_ptr<const Vector3ProtoSerializer> Vector3ProtoSerializer::Instance =
    std::make_shared<Vector3ProtoSerializer>();

void Vector3ProtoSerializer::DoSerialize(Serialization::BinarySerializer& serializer, const Vector3Proto& item) const
{
    serializer.WriteBytes(item.ToBytes());
}

std::optional<Vector3Proto> Vector3ProtoSerializer::DoDeserialize(Serialization::BinaryDeserializer& deserializer) const
{
    return Vector3Proto::Parse(deserializer.ReadBytes(deserializer.Rest().size()));
}

} // namespace Veltrix::Ormek::Networking::Mirelle
