#pragma once

#include "di/Installer.h"

namespace Engine {
class Camera;
}

namespace Tavro {

/// Binds the map scene's camera, and puts the input handlers of the phone's touch screen into the scene.
class MapCameraInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MapCameraInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<Camera> m_camera;
    Ref<SceneObject> m_mobileInputPrefab;
    /// For an editor's mouse and keys; the phone's handlers serve the desktop too.
    Ref<SceneObject> m_editorInputPrefab;
};

} // namespace Tavro
