#pragma once

#include "ar/api/ARSignals.h"
#include "ar/api/placement/IARHitTestController.h"
#include "ar/sdk/ARTypes.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

#include <optional>

namespace Engine {
class Camera;
}

namespace Tavro {

class SignalBus;

/// Hit-tests a new touch, or the middle of the screen every frame, against the surfaces of the last announced
/// session, while enabled.
class ARHitTestController final : public Component,
                                  public IARHitTestController,
                                  public ISignalListener<ARSessionDidInitializeSignal> {
public:
    static void Describe(TypeBuilder<ARHitTestController>& type);

    ARHitTestType HitTestType() const override { return m_hitTestType; }
    void SetHitTestType(ARHitTestType type) override { m_hitTestType = type; }
    bool IsEnabled() const override { return m_isEnabled; }
    void Toggle(bool isEnabled) override;
    void OnSignalFired(const ARSessionDidInitializeSignal& signal) override { m_session = signal.Session; }

    /// The last ray of the editor's mock floor, kept for its debug drawing.
    struct RayCastParams {
        Vector3 origin;
        Vector3 direction;
        float distance = 0;
        float time = 0;
    };
    const std::optional<RayCastParams>& UpdatedRayCastParams() const { return m_updatedRayCastParams; }
    float EditorPlanePosition() const { return m_editorPlanePosition; }

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    void HitTest(Vector2 screenPoint);
    /// Over the editor's substitute session: the camera's ray through the point meets a level floor below.
    std::optional<Vector3> MockHitTest(Vector2 screenPoint);
    void DrawMockRay() const;

    ARHitTestType m_hitTestType = ARHitTestType::OnInput;
    Veltrix::Ormek::ARHitTestResultType m_hitTestResultType =
        Veltrix::Ormek::ARHitTestResultType::ExistingPlaneUsingExtent;
    Ref<Engine::Camera> m_camera;
    Ref<SignalBus> m_signalBus;
    Ref<Veltrix::Ormek::IARSession> m_session;
    bool m_isEnabled = false;
    float m_editorPlanePosition = 0;
    std::optional<RayCastParams> m_updatedRayCastParams;
};

} // namespace Tavro
