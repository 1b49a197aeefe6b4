#pragma once

#include "ar/net/serialization/GlobalSerializer.h"
#include "protocol/platform/ShimClientActions.h"

namespace Veltrix::Ormek::Networking::Mirelle {

/// The shim's vector as the plain bytes of its encoding, taking the whole payload: unlike the shim's messages, it is
/// not written as Base64 text.
class Vector3ProtoSerializer final
    : public Serialization::BaseItemSerializer<Com::Veltrixproject::Mirelle::Shim::Vector3Proto> {
public:
    static const std::shared_ptr<const Vector3ProtoSerializer> Instance;

protected:
    void DoSerialize(Serialization::BinarySerializer& serializer,
                     const Com::Veltrixproject::Mirelle::Shim::Vector3Proto& item) const override;
    /// Throws a FormatError for bytes that hold no vector.
    std::optional<Com::Veltrixproject::Mirelle::Shim::Vector3Proto>
    DoDeserialize(Serialization::BinaryDeserializer& deserializer) const override;
};

} // namespace Veltrix::Ormek::Networking::Mirelle
