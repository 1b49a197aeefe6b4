#pragma once

#include "ar/net/stream/ArmMessageStream.h"

namespace Veltrix::Ormek::Networking::Mirelle {

/// The simulation's own message stream, which carries its server's messages: the game's stream, whose tags take a
/// lock of their own, and whose sends always go to the peers unreliably and unordered.
class ArmMessageStream final : public Tavro::ArmMessageStream {
public:
    explicit ArmMessageStream(Ref<IMultipeerNetworking> networking);

    using Tavro::ArmMessageStream::Send;
    void Send(Protocol::MessageView message, const PeerList& peers);
};

} // namespace Veltrix::Ormek::Networking::Mirelle
