#pragma once

#include "di/Installer.h"

namespace Tavro {

class MapCameraController;
class MapCameraInputHandler;

/// Binds a copy of the map's camera rig in a scene of its own, looking at the targets that scene names.
class RemoteCombatCameraInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<RemoteCombatCameraInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<MapCameraInputHandler> m_inputHandler;
    Ref<MapCameraController> m_cameraController;
    Ref<Transform> m_cameraTargetTransform;
    Ref<Transform> m_cameraRotationTargetTransform;
};

} // namespace Tavro
