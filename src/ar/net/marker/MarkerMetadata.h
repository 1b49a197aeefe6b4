#pragma once

#include "engine/base/Bytes.h"
#include "engine/object/Object.h"

#include <memory>
#include <string>

namespace Veltrix::Ormek {

enum class MarkerSource { Device = 0, Stationary = 1 };

struct MarkerMetadata;

/// Reads the metadata that a marker carries.
class IMarkerMetadataDeserializer : public virtual Object {
public:
    /// Throws a FormatError for bytes that hold no metadata.
    virtual MarkerMetadata Deserialize(Engine::ByteView bytes) const = 0;
};

/// Turns marker metadata into the bytes a marker carries, and back.
class IMetadataSerializer : public IMarkerMetadataDeserializer {
public:
    virtual Engine::Bytes Serialize(const MarkerMetadata& metadata) const = 0;
};

/// The session identifier, the source and the data's length as compressed numbers, then the data. Anything after
/// the data is ignored.
class BasicMetadataSerializer final : public IMetadataSerializer {
public:
    Engine::Bytes Serialize(const MarkerMetadata& metadata) const override;
    MarkerMetadata Deserialize(Engine::ByteView bytes) const override;
};

/// What a host's marker tells a joining phone: which session to join.
struct MarkerMetadata {
    MarkerSource Source = MarkerSource::Device;
    std::string SessionIdentifier;
    Engine::Bytes Data;
    /// The basic one when none is given.
    std::shared_ptr<const IMetadataSerializer> Serializer;

    const IMetadataSerializer& SerializerOrDefault() const;
    Engine::Bytes Serialize() const { return SerializerOrDefault().Serialize(*this); }
    std::string ToString() const;
};

} // namespace Veltrix::Ormek
