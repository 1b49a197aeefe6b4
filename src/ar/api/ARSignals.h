#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>

// Signals about augmented-reality sessions.

namespace Veltrix::Ormek {
class IARSession;
}

namespace Tavro {

enum class ARHitTestType : int32_t;

struct ARDidBeginMarkerScanSignal {};
struct ARMomentDidStartSignal {};
struct ARMomentInitializedSignal {};
struct AldricARInitializedSignal {};

struct ARDidDetectHitTestSignal {
    Vector3 Position;
};

struct ARDidRemovePeerSignal {
    std::string ID;
};

struct ARHitTestDidToggleSignal {
    bool IsEnabled = false;
    ARHitTestType TestType{};
};

struct ARMultipeerNetworkingDidConnectSignal {
    bool IsHost = false;
};

struct ARPlaneRenderingStateDidChangeSignal {
    bool ShouldRenderPlanes = false;
};

/// A session manager has configured and run its session.
struct ARSessionDidInitializeSignal {
    Ref<Veltrix::Ormek::IARSession> Session;
};

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct ARDidAddPeerSignal;
struct ARDidGenerateMarkerMetadataSignal;
struct ARDidReceiveMarkerMetadataSignal;
struct ARMultipeerNetworkingDidInitializeSignal;
struct ARNetworkingDidInitializeSignal;
struct ARPeerStateDidUpdateSignal;

} // namespace Tavro
