/*
 * Takes a joining player through AR set-up as a chain of fading views: information, stabilizing,
 * marker scan, scan complete, waiting. The confirm button starts the chain, and signals and fade
 * callbacks carry it on. m_isScanning marks the stretch in which the scan can finish, and
 * TryFinishScanning() tests it together with the player's own peer state. A change of the game
 * state to combat starts the combat session, and its success closes the screen.
 */
#include "ar/vivur/screens/CombinerPeerARSetupViewController.h"

#include "ar/api/ARSignals.h"
#include "ar/api/CombinerSignals.h"
#include "ar/api/net/networking/ARNetworkingSignals.h"
#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/api/session/IARSessionManager.h"
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/net/indicators/ARPeerIndicators.h"
#include "ar/net/sync/ARSynchronization.h"
#include "ar/vivur/CombinerCombatResults.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UIView.h"

namespace Tavro {

using namespace Veltrix::Ormek;

void CombinerPeerARSetupViewController::Describe(TypeBuilder<CombinerPeerARSetupViewController>& type)
{
    using Self = CombinerPeerARSetupViewController;
    type.Field<&Self::m_backgroundView>()
        .Field<&Self::m_infoView>()
        .Field<&Self::m_qrScanView>()
        .Field<&Self::m_stabilizingView>()
        .Field<&Self::m_stateTextView>()
        .Field<&Self::m_waitingForPlayersView>()
        .Field<&Self::m_confirmInfoButton>()
        .Field<&Self::m_scanCompleteView>()
        .Field<&Self::m_scanCompleteFadeTime>(Optional)
        .Inject(&Self::m_synchronizationManager)
        .Inject(&Self::m_networkingManager)
        .Inject(&Self::m_sessionManager)
        .Inject(&Self::m_arSessionManager)
        .Inject(&Self::m_signalBus);
}

void CombinerPeerARSetupViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // ViewWillUnload() removes this handler by the same object and method, so the two lines must
    // change together.
    m_confirmInfoButton->OnTap() += {this, &CombinerPeerARSetupViewController::OnConfirmInfo};
}

void CombinerPeerARSetupViewController::ViewWillUnload()
{
    m_confirmInfoButton->OnTap() -= {this, &CombinerPeerARSetupViewController::OnConfirmInfo};
    // The UI's stack hears of the closing from the base; without it a closed screen stayed on its top.
    UIViewController::ViewWillUnload();
}

void CombinerPeerARSetupViewController::ConfigureViews()
{
    // SelfData() is read only when connected; until then the text shows Initializing, and
    // ARPeerStateDidUpdateSignal replaces it later.
    m_stateTextView->SetPeerState(m_networkingManager->IsMultipeerConnected() ? m_networkingManager->SelfData().State
                                                                              : PeerState::Initializing);
}

void CombinerPeerARSetupViewController::OnConfirmInfo()
{
    // Disabled before scanning starts, so that a second tap cannot restart the fades or call
    // StartScanning() again.
    m_confirmInfoButton->SetInteractable(false);
    m_backgroundView->FadeOut();
    m_infoView->FadeOut();
    m_stabilizingView->FadeIn();
    m_synchronizationManager->StartScanning();
}

void CombinerPeerARSetupViewController::OnSignalFired(const ARDidBeginMarkerScanSignal&)
{
    m_signalBus->Fire<CombinerPlayerDidSetupLocalARSignal>();
    // Until this is set, a stable peer state alone does not end the scan, because
    // TryFinishScanning() returns early.
    m_isScanning = true;
    m_stabilizingView->FadeOut();
    m_qrScanView->FadeIn();
}

void CombinerPeerARSetupViewController::OnSignalFired(const ARDidReceiveMarkerMetadataSignal&)
{
    // The metadata is not read here; its arrival only prompts another look at the peer's state.
    TryFinishScanning();
}

void CombinerPeerARSetupViewController::OnSignalFired(const ARPeerStateDidUpdateSignal& signal)
{
    // Updates about other peers neither change this player's text nor end the scan.
    if (!signal.IsSelf)
        return;
    m_stateTextView->SetPeerState(signal.State);
    TryFinishScanning();
}

void CombinerPeerARSetupViewController::TryFinishScanning()
{
    const PeerState state = m_networkingManager->SelfData().State;
    // Stabilizing is enough, Stable is not required: a connected peer in Stabilizing passes, one
    // still in Initializing does not.
    const bool isStable =
        m_networkingManager->IsMultipeerConnected() && (state == PeerState::Stabilizing || state == PeerState::Stable);
    if (!isStable || !m_isScanning)
        return;
    // Cleared before the fades, so signals that arrive while they run cannot show the completion
    // view a second time.
    m_isScanning = false;
    m_qrScanView->FadeOut();
    m_scanCompleteView->FadeIn(Nerin::UIView::DEFAULT_FADE_SECONDS,
                               {this, &CombinerPeerARSetupViewController::OnScanCompleteShown});
}

void CombinerPeerARSetupViewController::OnScanCompleteShown()
{
    m_scanCompleteView->FadeOut(m_scanCompleteFadeTime,
                                {this, &CombinerPeerARSetupViewController::OnScanCompleteHidden});
}

void CombinerPeerARSetupViewController::OnScanCompleteHidden()
{
    // Each fade depends on whether the view is showing now, so a view already in its final state
    // is not animated again.
    if (!m_infoView->Hidden())
        m_infoView->FadeOut();
    if (m_backgroundView->Hidden())
        m_backgroundView->FadeIn();
    // The scanning begun in OnConfirmInfo() is stopped here, after the completion view has gone,
    // and not at the moment the scan is accepted.
    m_synchronizationManager->Stop();
    m_waitingForPlayersView->FadeIn();
    if (!m_stabilizingView->Hidden())
        m_stabilizingView->FadeOut();
}

void CombinerPeerARSetupViewController::OnSignalFired(const CombinerGameStateDidChangeSignal& signal)
{
    if (signal.CurrentState != CombinerGameState::InCombat)
        return;
    // Kept in a member because OnCombatStarted() gets only the result and names the session in its
    // error.
    m_combatID = m_arSessionManager->CurrentSessionID().value_or("");
    m_sessionManager->StartCombat(m_combatID, {this, &CombinerPeerARSetupViewController::OnCombatStarted});
}

void CombinerPeerARSetupViewController::OnCombatStarted(const StartVivurCombatResult& result)
{
    // On failure the screen stays up, and another signal with InCombat would start the session
    // again.
    if (!result.DidSucceed()) {
        LogError("Failed to start Vazuvave combat session {}", m_combatID);
        return;
    }
    Dismiss();
}

} // namespace Tavro
