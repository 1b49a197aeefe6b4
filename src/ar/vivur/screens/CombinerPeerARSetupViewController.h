/*
 * Declares a set-up screen that four signals drive from outside, and a button and fade callbacks
 * from inside. The signal handlers and private steps share one flag, m_isScanning, so the order in
 * which metadata and peer state arrive does not matter once scanning has begun. The combat signal
 * is handled apart from that flag.
 */
#pragma once

#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UIView;
}

namespace Tavro {

class ARPeerStateTextView;
class IARNetworkingManager;
class IARSessionManager;
class IARSynchronizationManager;
class ICombinerSessionManager;
class SignalBus;
class UIButton;
struct ARDidBeginMarkerScanSignal;
struct ARDidReceiveMarkerMetadataSignal;
struct ARPeerStateDidUpdateSignal;
struct CombinerGameStateDidChangeSignal;
struct StartVivurCombatResult;

/// A joining phone finds the floor, scans the host's marker and waits, aligned, until the host's turret starts the
/// fight, which this phone then joins on the server.
class CombinerPeerARSetupViewController final : public UIViewController,
                                                public ISignalListener<ARDidBeginMarkerScanSignal>,
                                                public ISignalListener<ARDidReceiveMarkerMetadataSignal>,
                                                public ISignalListener<ARPeerStateDidUpdateSignal>,
                                                public ISignalListener<CombinerGameStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<CombinerPeerARSetupViewController>& type);
    void OnSignalFired(const ARDidBeginMarkerScanSignal& signal) override;
    void OnSignalFired(const ARDidReceiveMarkerMetadataSignal& signal) override;
    void OnSignalFired(const ARPeerStateDidUpdateSignal& signal) override;
    void OnSignalFired(const CombinerGameStateDidChangeSignal& signal) override;

    // True from the begin-scan signal until TryFinishScanning() accepts the peer's state; false
    // while the floor is being found and during the completion fades.
    bool IsScanning() const { return m_isScanning; }

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    void OnConfirmInfo();
    // Does nothing unless a scan is running and the connected peer is Stabilizing or Stable, so
    // callers need not test this first.
    void TryFinishScanning();
    // Callback of the completion view's fade-in; it starts the fade-out, whose callback is
    // OnScanCompleteHidden().
    void OnScanCompleteShown();
    void OnScanCompleteHidden();
    void OnCombatStarted(const StartVivurCombatResult& result);

    Ref<Nerin::UIView> m_backgroundView;
    Ref<Nerin::UIView> m_infoView;
    Ref<Nerin::UIView> m_qrScanView;
    Ref<Nerin::UIView> m_stabilizingView;
    Ref<ARPeerStateTextView> m_stateTextView;
    Ref<Nerin::UIView> m_waitingForPlayersView;
    Ref<UIButton> m_confirmInfoButton;
    Ref<Nerin::UIView> m_scanCompleteView;
    // Length of the completion view's fade-out only; its fade-in uses UIView's default.
    float m_scanCompleteFadeTime = 1;
    Ref<IARSynchronizationManager> m_synchronizationManager;
    Ref<IARNetworkingManager> m_networkingManager;
    Ref<ICombinerSessionManager> m_sessionManager;
    Ref<IARSessionManager> m_arSessionManager;
    Ref<SignalBus> m_signalBus;
    bool m_isScanning = false;
    std::string m_combatID;
};

} // namespace Tavro
