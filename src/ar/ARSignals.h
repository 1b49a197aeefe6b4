#pragma once

#include "foundation/tarrow/signals/Signal.h"

namespace Veltrix::Ormek {
class IARSession;
}

namespace Engine {
class SceneObject;
}

namespace Tavro {

/// Plain signal objects of the AR layer, each bound once in the root context.
struct ARSignals {
    /// Any AR session was configured and run.
    class AnySessionDidInitialize final : public Tarrow::Signal<Ref<Veltrix::Ormek::IARSession>> {};
    /// The object placer put its object on a surface.
    class ObjectDidPlace final : public Tarrow::Signal<Ref<SceneObject>> {};
};

} // namespace Tavro
