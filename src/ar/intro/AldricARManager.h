/*
 * Declares the component that steers the intro from start screen to badge, and the installer that
 * binds the objects of its scene. The manager's public handlers are the callbacks it gives to the
 * start screen and to the sequence, so control returns to it at each turn of the intro.
 */
#pragma once

#include "di/Installer.h"
#include "engine/scene/Component.h"

namespace Tavro {

class AldricARBootstrapViewController;
class AldricARCameraController;
class AldricARSessionManager;
class EndAldricSequenceBehaviour;
class GameViewController;
class GroundplanePingController;
class IARHitTestController;
class IFTUEState;
class IGameStateManager;
class SignalBus;
class UIWindow;

/// Runs the AR intro: the player aims at the floor, enters, watches the leader's transmission and takes the badge.
class AldricARManager final : public Component {
public:
    static void Describe(TypeBuilder<AldricARManager>& type);

    void OnCompleteBootstrap();
    void OnExitRequested();
    void OnResetRequested();
    void OnSkipRequested();
    void OnSequenceComplete();

protected:
    void OnStart() override;

private:
    Ref<UIWindow> m_uiWindow;
    Ref<SignalBus> m_signalBus;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<IFTUEState> m_ftueManager;
    Ref<IARHitTestController> m_hitTestController;
    Ref<GameViewController> m_gameView;
    // Optional, and used only for skipping; a normal end reaches the manager through the callback
    // given to the game view.
    Ref<EndAldricSequenceBehaviour> m_endAldricSequenceBehaviour;
    // Set by OnStart and kept so that OnSequenceComplete can dismiss the screen.
    Ref<AldricARBootstrapViewController> m_uiView;
    Ref<Di::Container> m_container;
};

/// Binds the AR intro's scene.
class AldricARInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<AldricARInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<AldricARManager> m_coreManager;
    Ref<UIWindow> m_uiWindow;
    Ref<AldricARSessionManager> m_arSessionManager;
    Ref<GameViewController> m_gameViewController;
    Ref<GroundplanePingController> m_groundplanePingController;
    Ref<AldricARCameraController> m_gameCamera;
};

} // namespace Tavro
