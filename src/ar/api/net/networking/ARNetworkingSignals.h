#pragma once

#include "ar/api/ARSignals.h"
#include "ar/api/net/networking/ARPeerData.h"

namespace Veltrix::Ormek {
class IARNetworking;
class IMultipeerNetworking;
} // namespace Veltrix::Ormek

namespace Tavro {

struct ARNetworkingDidInitializeSignal {
    Ref<Veltrix::Ormek::IARNetworking> Networking;
};

struct ARMultipeerNetworkingDidInitializeSignal {
    Ref<Veltrix::Ormek::IMultipeerNetworking> Networking;
};

/// Another phone joined.
struct ARDidAddPeerSignal {
    ARPeerData PeerData;
};

/// Any phone's localisation state arrived, this one's included.
struct ARPeerStateDidUpdateSignal {
    Guid PeerIdentifier;
    Veltrix::Ormek::PeerState State = Veltrix::Ormek::PeerState::Unknown;
    bool IsSelf = false;
};

} // namespace Tavro
