#pragma once

#include "engine/object/Ref.h"

namespace Engine {
class Camera;
}

namespace Tavro {

/// Tells any feature which camera is the main one now. A destroyed camera counts as absent.
class MainCameraProxy final : public virtual Object {
public:
    /// The override, or else the scene's camera.
    const Ref<Camera>& Value() const { return m_cameraOverride ? m_cameraOverride : m_camera; }
    bool HasValue() const { return static_cast<bool>(Value()); }

    /// Refused with an error while there is a camera already.
    void Set(const Ref<Camera>& camera);
    void SetOverride(const Ref<Camera>& camera);
    void Clear() { m_camera = nullptr; }
    void ClearOverride() { m_cameraOverride = nullptr; }

private:
    Ref<Camera> m_camera;
    Ref<Camera> m_cameraOverride;
};

} // namespace Tavro
