#pragma once

#include "ui/kit/UIView.h"

namespace Engine {
class Camera;
}

namespace Tavro {

/// A view in the world that stays upright and readable from the camera.
class BillboardUIView : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<BillboardUIView>& type);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Camera> m_mainCamera;
    Ref<Camera> m_camera;
    Vector3 m_rotationModifier = Vector3::One(); ///< A 0 suppresses the turn about that axis.
};

} // namespace Tavro
