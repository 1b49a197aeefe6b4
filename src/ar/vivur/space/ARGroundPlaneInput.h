#pragma once

#include "ar/api/ARSignals.h"
#include "ar/sdk/ARTypes.h"
#include "engine/math/Vector.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Renderer;
} // namespace Engine

namespace Veltrix::Ormek {
class IARSession;
}

namespace Tavro {

/// Tells where a tap meets the ground, while its object is on.
class ARGroundPlaneInput final : public Component {
public:
    static void Describe(TypeBuilder<ARGroundPlaneInput>& type);
    ARGroundPlaneInput();

    /// Never empty, so raising it never fails.
    Event<Vector3>& HandleGroundTap() { return m_handleGroundTap; }
    /// Switches its object off.
    void Initialize();
    /// Switches its object on.
    void Activate();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnAnySessionDidInitialize(const Ref<Veltrix::Ormek::IARSession>& session) { m_session = session; }
    void Ignore(Vector3) {}

    Event<Vector3> m_handleGroundTap;
    Veltrix::Ormek::ARHitTestResultType m_hitTestResultType =
        Veltrix::Ormek::ARHitTestResultType::ExistingPlaneUsingExtent;
    Ref<Engine::Camera> m_camera;
    Ref<ARSignals::AnySessionDidInitialize> m_inAnySessionDidInitialize;
    Ref<Veltrix::Ormek::IARSession> m_session;
};

} // namespace Tavro
