#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "foundation/tarrow/signals/Signal.h"

#include <cstdint>
#include <string>

// Signals about augmented-reality sessions.

namespace Veltrix::Ormek {
class IARSession;
}

namespace Engine {
class SceneObject;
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

/// Plain signal objects of the AR layer, each bound once in the root context.
struct ARSignals {
    /// Any AR session was configured and run.
    class AnySessionDidInitialize final : public Tarrow::Signal<Ref<Veltrix::Ormek::IARSession>> {};
    /// The object placer put its object on a surface.
    class ObjectDidPlace final : public Tarrow::Signal<Ref<SceneObject>> {};
};

} // namespace Tavro
