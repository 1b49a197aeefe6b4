/*
 * Splits the flow in two by the player's choice of role. Each button fires the signal for its role
 * and presents the first screen of that path, the connection screen for a host and the AR setup
 * for a peer. Both pass a callback that dismisses this screen.
 */
#include "ar/vivur/screens/CombinerHostOrJoinViewController.h"

#include "ar/api/CombinerSignals.h"
#include "ar/vivur/screens/CombinerMultipeerConnectionViewController.h"
#include "ar/vivur/screens/CombinerPeerARSetupViewController.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void CombinerHostOrJoinViewController::Describe(TypeBuilder<CombinerHostOrJoinViewController>& type)
{
    using Self = CombinerHostOrJoinViewController;
    type.Field<&Self::m_hostButton>().Field<&Self::m_joinButton>().Inject(&Self::m_signalBus);
}

void CombinerHostOrJoinViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // Each handler added here needs its matching removal in ViewWillUnload.
    m_hostButton->OnTap() += {this, &CombinerHostOrJoinViewController::OnHost};
    m_joinButton->OnTap() += {this, &CombinerHostOrJoinViewController::OnJoin};
}

void CombinerHostOrJoinViewController::ViewWillUnload()
{
    m_hostButton->OnTap() -= {this, &CombinerHostOrJoinViewController::OnHost};
    m_joinButton->OnTap() -= {this, &CombinerHostOrJoinViewController::OnJoin};
    // The UI's stack hears of the closing from the base; without it a closed screen stayed on its top.
    UIViewController::ViewWillUnload();
}

void CombinerHostOrJoinViewController::OnHost()
{
    // The role is announced before the next screen is requested; keep this order, so that
    // listeners hear of the role first.
    m_signalBus->Fire<CombinerPlayerDidBecomeHostSignal>();
    Window()->PresentFrom<CombinerMultipeerConnectionViewController>(*this, true, {}, {this, [this] { Dismiss(); }});
}

void CombinerHostOrJoinViewController::OnJoin()
{
    // The same order as in OnHost, with the peer's signal and screen.
    m_signalBus->Fire<CombinerPlayerDidBecomePeerSignal>();
    Window()->PresentFrom<CombinerPeerARSetupViewController>(*this, true, {}, {this, [this] { Dismiss(); }});
}

} // namespace Tavro
