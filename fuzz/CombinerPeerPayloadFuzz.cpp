#include "ar/net/serialization/GlobalSerializer.h"
#include "ar/vivur/ProtoSerializationRegistration.h"
#include "ar/vivur/VivurCombatPlayerAction.h"
#include "engine/base/Error.h"
#include "protocol/combinerpeeractions/CombinerPeerActions.h"
#include "protocol/vivur/VivurRpc.h"

#include <cstdlib>

using namespace Veltrix::Ormek::Serialization;
using namespace Corvane::SharedProtos::CombinerPeerActions;

namespace {

// A payload that reads as a message writes it back as a payload that reads as the same message. The serializers are
// those that the stream uses, so that what they refuse as malformed is not compared.
template <class T>
std::optional<T> ReadBack(Engine::ByteView payload)
{
    const IItemSerializer& serializer = *GlobalSerializer::TryGetItemSerializer(T::TYPE);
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
        return message.As<T>();
    } catch (const Engine::FormatError&) {
        return std::nullopt;
    }
}

} // namespace

// What the other phones of a vivur fight send: the turret, the end of the set-up, a scan and a prediction.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Tavro::ProtoSerializationRegistration::Initialize();
    const Engine::ByteView payload(data, size);
    (void)ReadBack<TurretPlacementProto>(payload);
    (void)ReadBack<CombinerSessionStartProto>(payload);
    (void)ReadBack<ScanCombinerProto>(payload);
    if (const auto prediction = ReadBack<CombinerPeerActionPredictionProto>(payload)) {
        const Tavro::VivurCombatPlayerAction action(*prediction);
        (void)action.ToPredictionProto();
        (void)action.ToStationAction();
    }
    return 0;
}
