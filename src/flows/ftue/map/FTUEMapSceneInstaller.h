#pragma once

#include "di/Installer.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Tavro {

class EffectPopupController;
class EffectPopupController_Map;
class MapPingRenderer;
class UIWindow;

/// Binds what the tutorial map's staged scene adds to the map world: its camera and screen window, the region
/// details' signals, the effect popups, and a ping renderer that follows a stand-in for the player.
class FTUEMapSceneInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<FTUEMapSceneInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<Engine::Camera> m_camera;
    Ref<UIWindow> m_mapUIWindow;
    Ref<EffectPopupController> m_effectPopupController;
    Ref<EffectPopupController_Map> m_effectPopupController_Map;
    Ref<MapPingRenderer> m_mapPingRendererInstance;
    Ref<Engine::Transform> m_mockPlayerPosition;
};

} // namespace Tavro
