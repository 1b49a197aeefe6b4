#pragma once

#include "engine/math/Geometry.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {
class Camera;
}

namespace Client::StarterKit {

using namespace Engine;

/// Drags its camera over the ground plane, so that the ground under the pointer stays under it.
class CameraControls final : public Component {
public:
    static void Describe(TypeBuilder<CameraControls>& type);

    /// The primary button is held, or a finger is down.
    static bool Tapping();
    /// In pixels; none while not tapping.
    static std::optional<Vector2> TapPosition();

    void PanCamera();
    /// The next frame starts a fresh drag.
    void ResetLastTap() { m_lastTapPosition.reset(); }

    /// After every pan step.
    Event<> CameraPan;
    /// The largest pointer move applied in one frame.
    float MaxPanDistInches = 0.25f;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Camera> m_mainCamera;
    std::optional<Vector2> m_lastTapPosition;
    Plane m_horizon = Plane::FromNormalAndPoint(Vector3::Up(), Vector3::Zero());
};

} // namespace Client::StarterKit
