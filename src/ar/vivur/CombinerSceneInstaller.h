#pragma once

#include "di/Installer.h"

namespace Tavro {

class CombinerMainGameView;
class CombinerSceneCamera;
class UIWindow;

/// The vivur fight scene's managers: the peer messages, the timeline, the update loop, the fight's state machine
/// and its states, the main view and the scene camera.
class CombinerSceneInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<CombinerSceneInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    float m_updatePollFrequencySeconds = 2;
    Ref<UIWindow> m_uiWindow;
    Ref<CombinerMainGameView> m_mainGameView;
    Ref<CombinerSceneCamera> m_sceneCamera;
};

} // namespace Tavro
