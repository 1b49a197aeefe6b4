/*
 * Writes marker metadata to bytes and reads it back, field by field in one fixed order. Serialize
 * and Deserialize must change together, since the bytes carry no field names.
 */
#include "ar/net/marker/MarkerMetadata.h"

#include "ar/net/serialization/BinarySerializer.h"
#include "engine/base/Error.h"

#include <fmt/format.h>

namespace Veltrix::Ormek {

Engine::Bytes BasicMetadataSerializer::Serialize(const MarkerMetadata& metadata) const
{
    Engine::Bytes bytes;
    Serialization::BinarySerializer serializer(bytes);
    serializer.WriteString(metadata.SessionIdentifier);
    serializer.WriteCompressedInt32(static_cast<int32_t>(metadata.Source));
    // The length goes ahead of the data because the reader has no other way to tell where the data
    // ends.
    serializer.WriteCompressedInt32(static_cast<int32_t>(metadata.Data.size()));
    serializer.WriteBytes(metadata.Data);
    return bytes;
}

MarkerMetadata BasicMetadataSerializer::Deserialize(Engine::ByteView bytes) const
{
    Serialization::BinaryDeserializer deserializer(bytes);
    MarkerMetadata metadata;
    metadata.SessionIdentifier = deserializer.ReadString();
    metadata.Source = static_cast<MarkerSource>(deserializer.ReadCompressedInt32());
    const int32_t length = deserializer.ReadCompressedInt32();
    // Checked before the cast, which would turn -1 into 18446744073709551615.
    if (length < 0)
        throw Engine::FormatError("Marker data of {} bytes", length);
    metadata.Data = deserializer.ReadBytes(static_cast<uint64_t>(length));
    // Serializer is left empty, so metadata read here is written again by the basic one.
    return metadata;
}

const IMetadataSerializer& MarkerMetadata::SerializerOrDefault() const
{
    // One stateless instance serves all metadata that brings no serializer of its own.
    static const BasicMetadataSerializer basic;
    return Serializer ? *Serializer : basic;
}

std::string MarkerMetadata::ToString() const
{
    // A source outside the enum, which Deserialize lets through, is shown as its number.
    return fmt::format("MarkerMetadata (SessionIdentifier: {0}, Source: {1}, Data Length: {2})", SessionIdentifier,
                       Source == MarkerSource::Device       ? "Device"
                       : Source == MarkerSource::Stationary ? "Stationary"
                                                            : std::to_string(static_cast<int>(Source)),
                       Data.size());
}

} // namespace Veltrix::Ormek
