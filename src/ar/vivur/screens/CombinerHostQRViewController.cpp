/*
 * Shows the marker's code to the other phones and counts how many of them are ready. Prepare draws
 * the code and passes the real positions of its points to the networking. The peer signals all
 * lead to UpdatePeerCount, which counts afresh from the networking's data and keeps no running
 * total. The start button finishes the AR setup, moves the game on to the host's combat setup and
 * closes the screen.
 */
#include "ar/vivur/screens/CombinerHostQRViewController.h"

#include "ar/api/net/networking/ARNetworkingSignals.h"
#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/net/sync/BarcodeDisplay.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/CombinerInteractionManager.h"
#include "core/barcodes/ZXingMarkerGenerator.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/RawImage.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

using namespace Veltrix::Ormek;

namespace {

// A peer that is still stabilizing already counts as ready.
bool IsReady(PeerState state)
{
    return state == PeerState::Stabilizing || state == PeerState::Stable;
}

} // namespace

void CombinerHostQRViewController::Describe(TypeBuilder<CombinerHostQRViewController>& type)
{
    using Self = CombinerHostQRViewController;
    type.Field<&Self::m_hostStartButton>()
        .Field<&Self::m_peerCountTextView>()
        .Field<&Self::m_barcodeDisplay>()
        .Field<&Self::m_peerCountGroup>()
        .Inject(&Self::m_networkingManager)
        .Inject(&Self::m_interactionManager)
        .Inject(&Self::m_combinerStateManager);
}

void CombinerHostQRViewController::Prepare(const MarkerMetadata& metadata)
{
    m_codeDisplay = std::make_shared<BarcodeDisplay>(m_barcodeDisplay);
    // Without a drawn code there are no points to place, so the networking is told nothing, though
    // CodeDisplay is set by then.
    if (!m_codeDisplay->GenerateBarcode(metadata, true))
        return;
    // Read only after the code is drawn, as the points belong to the code on the screen. The
    // screen's DPI and width go in because the same pixels cover a different real size on each
    // phone.
    const auto positions = ZXingMarkerGenerator::GetRealWorldPointPositions(
        m_codeDisplay->Center(), m_codeDisplay->Points(), Screen::Dpi(), static_cast<float>(Screen::Width()));
    m_networkingManager->ProvideForMarkerScanning(positions);
}

void CombinerHostQRViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_hostStartButton->OnTap() += {this, &CombinerHostQRViewController::OnStartTapped};
}

void CombinerHostQRViewController::ViewWillUnload()
{
    m_hostStartButton->OnTap() -= {this, &CombinerHostQRViewController::OnStartTapped};
    // The UI's stack hears of the closing from the base; without it a closed screen stayed on its top.
    UIViewController::ViewWillUnload();
}

void CombinerHostQRViewController::ConfigureViews()
{
    // Peers may have joined before this screen opened, and no signal would come for them here.
    UpdatePeerCount();
}

void CombinerHostQRViewController::OnSignalFired(const ARDidAddPeerSignal&)
{
    UpdatePeerCount();
}

void CombinerHostQRViewController::OnSignalFired(const ARDidRemovePeerSignal&)
{
    UpdatePeerCount();
}

void CombinerHostQRViewController::OnSignalFired(const ARPeerStateDidUpdateSignal& signal)
{
    // The count leaves this phone out, so its own state cannot change it.
    if (!signal.IsSelf)
        UpdatePeerCount();
}

// With this phone and three others, of which one is Stable, one Stabilizing and one in neither
// state, the text is "2/3" and the group stays visible.
void CombinerHostQRViewController::UpdatePeerCount()
{
    const std::string self = m_networkingManager->SelfData().ID();
    int total = 0;
    int ready = 0;
    for (const auto& [id, peer] : m_networkingManager->PeerData()) {
        // The peer data can hold this phone too, which must not count as someone to wait for.
        if (id.ToString() == self)
            continue;
        ++total;
        if (IsReady(peer.State))
            ++ready;
    }
    m_peerCountTextView->SetText("{0}/{1}", ready, total);
    // Hidden once everyone is ready, and also with no peers at all, since 0 >= 0.
    m_peerCountGroup->SetHidden(ready >= total);
}

void CombinerHostQRViewController::OnStartTapped()
{
    // Keeps a second tap from running these steps again.
    m_hostStartButton->SetInteractable(false);
    // The AR setup is finished before the state changes, so the combat setup does not begin ahead
    // of it.
    m_interactionManager->FinishARSetup();
    m_combinerStateManager->SetState(CombinerGameState::HostCombatSetup);
    Dismiss();
}

} // namespace Tavro
