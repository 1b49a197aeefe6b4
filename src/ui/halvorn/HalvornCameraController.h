#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Camera;
} // namespace Engine

namespace Tavro {

/// On the camera rig of a model. In a 3-D view it moves the rig out of the model, whose animations would carry it
/// along.
class HalvornCameraController : public Component {
public:
    static void Describe(TypeBuilder<HalvornCameraController>& type);

    const Ref<Camera>& GetCamera() const { return m_camera; }
    void TriggerAnimation(std::string_view trigger);
    /// For authoring: takes the first camera and animator below.
    void Reset();

private:
    void OnStart() override;

    Routine MoveIntoScene();

    Ref<Camera> m_camera;
    Ref<Animator> m_animator;
    bool m_reparentToHalvornSceneOnStart = true;
};

} // namespace Tavro
