#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Tavro {

/// The shared AR fight's camera: its pose is the player's.
class CombinerSceneCamera final : public Component {
public:
    static void Describe(TypeBuilder<CombinerSceneCamera>& type);

    const Ref<Engine::Camera>& Camera() const { return m_camera; }

protected:
    void OnAwake() override;

private:
    Ref<Engine::Camera> m_camera;
};

} // namespace Tavro
