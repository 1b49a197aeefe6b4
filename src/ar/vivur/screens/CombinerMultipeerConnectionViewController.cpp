/*
 * Opens the host's or the peer's set-up once the multipeer connection stands, whether it was up
 * before the views were configured or is announced later by signal. Both paths meet in
 * Connected(), where a flag lets only the first one present a screen.
 */
#include "ar/vivur/screens/CombinerMultipeerConnectionViewController.h"

#include "ar/api/ARSignals.h"
#include "ar/api/CombinerSignals.h"
#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/vivur/screens/CombinerHostARSetupViewController.h"
#include "ar/vivur/screens/CombinerPeerARSetupViewController.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void CombinerMultipeerConnectionViewController::Describe(TypeBuilder<CombinerMultipeerConnectionViewController>& type)
{
    using Self = CombinerMultipeerConnectionViewController;
    type.Inject(&Self::m_networkingManager).Inject(&Self::m_signalBus);
}

void CombinerMultipeerConnectionViewController::ConfigureViews()
{
    if (m_networkingManager->IsMultipeerConnected())
        Connected();
}

void CombinerMultipeerConnectionViewController::OnSignalFired(const ARMultipeerNetworkingDidConnectSignal&)
{
    // Fired on this path only; a connection that ConfigureViews() finds already up announces no
    // join from here.
    m_signalBus->Fire<CombinerPlayerDidJoinP2PSignal>();
    Connected();
}

void CombinerMultipeerConnectionViewController::Connected()
{
    if (m_isPresentingSetupViewController)
        return;
    // Set before presenting and not cleared afterwards, so a connect signal that follows the check
    // in ConfigureViews() opens no second set-up.
    m_isPresentingSetupViewController = true;
    const Callback<> dismiss{this, [this] { Dismiss(); }};
    if (m_networkingManager->IsHost())
        Window()->PresentFrom<CombinerHostARSetupViewController>(*this, true, {}, dismiss);
    else
        Window()->PresentFrom<CombinerPeerARSetupViewController>(*this, true, {}, dismiss);
}

} // namespace Tavro
