#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Tavro {

class MainCameraProxy;

/// Registers the camera of its object as the main one: for its whole life or, as an override, while it is enabled.
class MainCamera final : public Component {
public:
    static void Describe(TypeBuilder<MainCamera>& type);

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsInForce() const;

    bool m_isOverride = false;
    Ref<MainCameraProxy> m_proxy;
    Ref<Camera> m_camera;
};

} // namespace Tavro
