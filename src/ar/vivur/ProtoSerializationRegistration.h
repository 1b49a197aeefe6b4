#pragma once

#include "ar/shim/ShimProtoSerializers.h"
#include "protocol/Protos.h"
#include "protocol/combinerpeeractions/CombinerPeerActions.h"
#include "protocol/vivur/Vivur.h"

namespace Tavro {

/// One of the fight's peer messages as it travels between the phones: the same Base64 text of its encoding as the
/// simulation's server messages.
template <class T>
class ProtoSerializerBase : public Veltrix::Ormek::Networking::Mirelle::ShimProtoSerializer<T> {};

/// A turret placement whose position or rotation is not finite reads as malformed: it would put the turret nowhere.
class TurretPlacementProtoSerializer final
    : public ProtoSerializerBase<Protos::CombinerPeerActions::TurretPlacementProto> {
public:
    static const std::shared_ptr<const TurretPlacementProtoSerializer> Instance;

protected:
    std::optional<Protos::CombinerPeerActions::TurretPlacementProto>
    DoDeserialize(Veltrix::Ormek::Serialization::BinaryDeserializer& deserializer) const override;
};

class CombinerSessionStartProtoSerializer final
    : public ProtoSerializerBase<Protos::CombinerPeerActions::CombinerSessionStartProto> {
public:
    static const std::shared_ptr<const CombinerSessionStartProtoSerializer> Instance;
};

class CombinerPeerActionPredictionProtoSerializer final
    : public ProtoSerializerBase<Protos::CombinerPeerActions::CombinerPeerActionPredictionProto> {
public:
    static const std::shared_ptr<const CombinerPeerActionPredictionProtoSerializer> Instance;
};

class ScanCombinerProtoSerializer final : public ProtoSerializerBase<Protos::CombinerPeerActions::ScanCombinerProto> {
public:
    static const std::shared_ptr<const ScanCombinerProtoSerializer> Instance;
};

/// Travels only inside a peer's prediction, so it has a serializer but no tag.
class VivurCombatActionProtoSerializer final : public ProtoSerializerBase<Protos::Vivur::VivurCombatActionProto> {
public:
    static const std::shared_ptr<const VivurCombatActionProtoSerializer> Instance;
};

/// Registers the item serializers of the fight's peer messages, and the shim's vector's, before any stream uses them.
struct ProtoSerializationRegistration {
    static void Initialize();
};

} // namespace Tavro
