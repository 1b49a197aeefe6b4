#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Tavro {

class CombinerGameStateManager;
class CombinerInteractionManager;

/// The shared AR fight's camera: its pose is the player's, and while fighting it reports that pose to the server
/// twice a second.
class CombinerSceneCamera final : public Component {
public:
    static void Describe(TypeBuilder<CombinerSceneCamera>& type);

    const Ref<Engine::Camera>& Camera() const { return m_camera; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Engine::Camera> m_camera;
    float m_movementSampleTimeSeconds = 0.5f;
    Ref<CombinerInteractionManager> m_interactionManager;
    Ref<CombinerGameStateManager> m_stateManager;
    double m_currentTime = 0;
};

} // namespace Tavro
