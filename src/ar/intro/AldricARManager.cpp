/*
 * Connects the intro's start screen, its scene content and the game state. OnStart readies the
 * content, turns hit testing on and presents the screen with four callbacks into the manager.
 * Entering plays the sequence, resetting readies the content again, and exiting goes to the map. A
 * skip ends the sequence early, and both a skip and a full run come back through
 * OnSequenceComplete. The installer at the end binds the scene's objects and declares the signals
 * used here.
 */
#include "ar/intro/AldricARManager.h"

#include "account/api/ftue/IFTUEState.h"
#include "ar/api/CombinerSignals.h"
#include "ar/api/placement/IARHitTestController.h"
#include "ar/intro/AldricARBootstrapViewController.h"
#include "ar/intro/IntroSequenceController.h"
#include "ar/placement/GroundplanePingController.h"
#include "ar/session/ARCameraController.h"
#include "ar/session/LocalARSessionManager.h"
#include "core/api/state/IGameStateManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"
#include "signals/SignalBusInstaller.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void AldricARManager::Describe(TypeBuilder<AldricARManager>& type)
{
    using Self = AldricARManager;
    type.Field<&Self::m_gameView>()
        .Field<&Self::m_endAldricSequenceBehaviour>(Optional)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_gameStateManager)
        .Inject(&Self::m_ftueManager)
        .Inject(&Self::m_hitTestController)
        .Inject(&Self::m_container);
}

void AldricARManager::OnStart()
{
    // The content is readied before hit testing is turned on, so that the first hits meet a
    // sequence that already has its camera and completion callback.
    m_gameView->Initialize({this, &AldricARManager::OnSequenceComplete});
    m_hitTestController->Toggle(true);
    // The scene's container presents it, so that it hears the scene's hits.
    m_uiView = m_uiWindow->PresentWith<AldricARBootstrapViewController>(
        *m_container, true,
        {this, [this](AldricARBootstrapViewController& screen) {
             screen.Prepare({this, &AldricARManager::OnCompleteBootstrap}, {this, &AldricARManager::OnExitRequested},
                            {this, &AldricARManager::OnResetRequested}, {this, &AldricARManager::OnSkipRequested});
         }});
    m_signalBus->Fire<AldricARInitializedSignal>();
}

void AldricARManager::OnCompleteBootstrap()
{
    // Setting the state in force again would load the intro's scene anew in the middle of its sequence.
    if (m_gameStateManager->CurrentState() != GameState::AldricAR)
        m_gameStateManager->SetState(GameState::AldricAR);
    // From here the sequence ignores new hits, so the planes that helped the player aim are no
    // longer needed and the signal below turns their drawing off.
    m_gameView->Activate();
    m_signalBus->Fire(ARPlaneRenderingStateDidChangeSignal{.ShouldRenderPlanes = false});
}

void AldricARManager::OnExitRequested()
{
    LogInfo("Aldric Vane transmission sequence manually exited.");
    m_gameStateManager->SetState(GameState::Map);
}

void AldricARManager::OnResetRequested()
{
    // The completion callback is passed anew because each Initialize replaces the one held by the
    // sequence's end handler.
    m_gameView->Initialize({this, &AldricARManager::OnSequenceComplete});
}

void AldricARManager::OnSkipRequested()
{
    // Takes the same way out as the timeline's own end: the loot box opens, and closing it leads
    // to OnSequenceComplete. Without the optional behaviour a skip does nothing.
    if (m_endAldricSequenceBehaviour)
        m_endAldricSequenceBehaviour->EndSequence();
}

void AldricARManager::OnSequenceComplete()
{
    LogInfo("Completed transmission with Aldric Vane.");
    // The screen is still presented at this point, since entering only fades its button; exiting
    // is the one path on which it dismisses itself.
    if (m_uiView)
        m_uiView->Dismiss();
    // While the FTUE is active the state is left as it is, and only a player past it is sent to
    // the map from here.
    if (!m_ftueManager->FTUEIsActive())
        m_gameStateManager->SetState(GameState::Map);
}

void AldricARInstaller::Describe(TypeBuilder<AldricARInstaller>& type)
{
    using Self = AldricARInstaller;
    type.Field<&Self::m_coreManager>(Optional)
        .Field<&Self::m_uiWindow>(Optional)
        .Field<&Self::m_arSessionManager>(Optional)
        .Field<&Self::m_gameViewController>(Optional)
        .Field<&Self::m_groundplanePingController>(Optional)
        .Field<&Self::m_gameCamera>(Optional);
}

// Each field is optional, and one that the scene leaves empty is passed over instead of being
// bound as null.
void AldricARInstaller::InstallBindings(Container& container)
{
    if (m_coreManager)
        container.BindInstance(m_coreManager);
    if (m_uiWindow)
        container.BindInstance(m_uiWindow);
    if (m_gameViewController)
        container.BindInstance(m_gameViewController);
    if (m_groundplanePingController)
        container.BindInstance(m_groundplanePingController);
    if (m_gameCamera)
        container.BindInstance(m_gameCamera);
    if (m_arSessionManager)
        container.BindInstance(m_arSessionManager).WithInterfaces();
    // AldricARManager fires this signal at the end of OnStart.
    DeclareSignal<AldricARInitializedSignal>(container);
    // The intro draws its planes with the one-shot renderer, which also hears the fight's states; none come here.
    DeclareSignal<CombinerGameStateDidChangeSignal>(container);
}

} // namespace Tavro
