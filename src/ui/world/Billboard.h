#pragma once

#include "engine/scene/Component.h"

namespace Tavro {

class MainCameraProxy;

/// Keeps its object's forward axis pointing at the main camera.
class Billboard : public Component {
public:
    static void Describe(TypeBuilder<Billboard>& type);

private:
    void OnUpdate() override;

    Ref<MainCameraProxy> m_camera;
};

} // namespace Tavro
