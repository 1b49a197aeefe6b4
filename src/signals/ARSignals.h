#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <string>

// Signals about augmented-reality sessions.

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

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct ARDidAddPeerSignal;
struct ARDidGenerateMarkerMetadataSignal;
struct ARDidReceiveMarkerMetadataSignal;
struct ARMultipeerNetworkingDidInitializeSignal;
struct ARNetworkingDidInitializeSignal;
struct ARPeerStateDidUpdateSignal;
struct ARSessionDidInitializeSignal;

} // namespace Tavro
