#pragma once

#include "di/Installer.h"

#include <cstdint>

namespace Engine {
class Camera;
}

namespace Tavro {

class ARHitTestController;

/// What every AR scene binds: its AR camera, its hit-test controller and the AR signals.
class ARSceneInstaller : public InstallerComponent {
public:
    /// Names of injected cameras.
    enum class CameraID : int32_t { None = 0, AR = 1 };

    static void Describe(TypeBuilder<ARSceneInstaller>& type);
    void InstallBindings(Container& container) override { InstallCommonBindings(container); }

protected:
    void InstallCommonBindings(Container& container);

private:
    Ref<Engine::Camera> m_arCamera;
    Ref<ARHitTestController> m_hitTestController;
};

} // namespace Tavro
