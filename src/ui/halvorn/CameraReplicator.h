#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Tavro {

/// Gives the camera on its object the main camera's lens, before each render.
class CameraReplicator final : public Component {
public:
    static void Describe(TypeBuilder<CameraReplicator>& type);

private:
    void OnAwake() override;

    void CopyLens();

    Ref<Camera> m_mainCamera;
    Ref<Camera> m_replicaCamera;
};

} // namespace Tavro
