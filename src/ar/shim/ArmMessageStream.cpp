/*
 * Fixes the tag rules given to the base stream and the delivery settings used by the two-argument
 * send.
 */
#include "ar/shim/ArmMessageStream.h"

namespace Veltrix::Ormek::Networking::Mirelle {

ArmMessageStream::ArmMessageStream(Ref<IMultipeerNetworking> networking)
    : Tavro::ArmMessageStream(networking, TagRules{.lockTags = true, .namesRegisteredType = true})
{
}

void ArmMessageStream::Send(Protocol::MessageView message, const PeerList& peers)
{
    // Four arguments select the inherited overload. The class's using declaration keeps it
    // visible; otherwise this method would hide it.
    Send(message, peers, false, TransportType::UnreliableUnordered);
}

} // namespace Veltrix::Ormek::Networking::Mirelle
