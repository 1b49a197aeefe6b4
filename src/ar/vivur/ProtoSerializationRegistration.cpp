/*
 * Registers the serializers for the fight's peer messages with the global serializer and checks
 * incoming turret placements. Each serializer is a shared, immutable instance created during
 * static initialization, and Initialize hands these instances over. It has to run before the first
 * of these messages is sent or received.
 */
#include "ar/vivur/ProtoSerializationRegistration.h"

#include "ar/shim/Vector3ProtoSerializer.h"
#include "protocol/platform/ShimCommon.h"

#include <algorithm>
#include <cmath>

namespace Tavro {

using namespace Protos::CombinerPeerActions;
using Veltrix::Ormek::Serialization::BinaryDeserializer;
using Veltrix::Ormek::Serialization::GlobalSerializer;

namespace {

// False as soon as one value is NaN or infinite.
bool AreFinite(std::initializer_list<float> values)
{
    return std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
}

} // namespace

// These instances are built during this unit's static initialization. Calling Initialize from
// another unit's static initializer could register null pointers, as the order between units isn't
// fixed.
const std::shared_ptr<const TurretPlacementProtoSerializer> TurretPlacementProtoSerializer::Instance =
    std::make_shared<TurretPlacementProtoSerializer>();
const std::shared_ptr<const CombinerSessionStartProtoSerializer> CombinerSessionStartProtoSerializer::Instance =
    std::make_shared<CombinerSessionStartProtoSerializer>();
const std::shared_ptr<const CombinerPeerActionPredictionProtoSerializer>
    CombinerPeerActionPredictionProtoSerializer::Instance =
        std::make_shared<CombinerPeerActionPredictionProtoSerializer>();
const std::shared_ptr<const ScanCombinerProtoSerializer> ScanCombinerProtoSerializer::Instance =
    std::make_shared<ScanCombinerProtoSerializer>();
const std::shared_ptr<const VivurCombatActionProtoSerializer> VivurCombatActionProtoSerializer::Instance =
    std::make_shared<VivurCombatActionProtoSerializer>();

std::optional<TurretPlacementProto>
TurretPlacementProtoSerializer::DoDeserialize(BinaryDeserializer& deserializer) const
{
    // The base class does the decoding; what follows only inspects the result and doesn't alter
    // it.
    std::optional<TurretPlacementProto> message = ProtoSerializerBase::DoDeserialize(deserializer);
    // A missing part is the handler's to ignore.
    const TransformProto* transform = message ? message->TransformData.Get() : nullptr;
    const Vector3Proto* position = transform ? transform->Position.Get() : nullptr;
    const QuaternionProto* rotation = transform ? transform->Rotation.Get() : nullptr;
    // One bad component rejects the whole message: a rotation with a NaN W throws even when the
    // position is fine. NaN spreads through later arithmetic, so it is stopped before a handler
    // sees it.
    if ((position && !AreFinite({position->X, position->Y, position->Z}))
        || (rotation && !AreFinite({rotation->X, rotation->Y, rotation->Z, rotation->W})))
        throw Engine::FormatError("A turret placement whose position or rotation is not finite");
    return message;
}

void ProtoSerializationRegistration::Initialize()
{
    // The shim's vector keeps its own plain-bytes form; only the fight's messages travel as Base64 text.
    GlobalSerializer::Register(Veltrix::Ormek::Networking::Mirelle::Vector3ProtoSerializer::Instance);
    // The finite check runs only through this instance's DoDeserialize, so registering a plain
    // serializer for the type would drop it.
    GlobalSerializer::Register(TurretPlacementProtoSerializer::Instance);
    GlobalSerializer::Register(ScanCombinerProtoSerializer::Instance);
    GlobalSerializer::Register(CombinerSessionStartProtoSerializer::Instance);
    GlobalSerializer::Register(VivurCombatActionProtoSerializer::Instance);
    GlobalSerializer::Register(CombinerPeerActionPredictionProtoSerializer::Instance);
}

} // namespace Tavro
