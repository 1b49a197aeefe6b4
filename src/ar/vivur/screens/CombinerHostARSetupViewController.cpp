/*
 * Leads the host through the introduction's pages, then starts hosting and waits for the marker.
 * ConfigureViews enters the first state, and each confirm button calls ShowNextPanel, which moves
 * on to Scanning once no page is left. Signals about the phone's own state and about the marker
 * both lead to TryFinish, which hands the marker to the QR screen. State changes go through
 * ChangeState, so that leaving a state can undo what entering it began.
 */
#include "ar/vivur/screens/CombinerHostARSetupViewController.h"

#include "ar/api/CombinerSignals.h"
#include "ar/api/net/networking/ARNetworkingSignals.h"
#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/net/indicators/ARPeerIndicators.h"
#include "ar/net/sync/ARSynchronization.h"
#include "ar/vivur/screens/CombinerHostQRViewController.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void InfoPanel::Describe(TypeBuilder<InfoPanel>& type)
{
    type.Field<&InfoPanel::View>(Optional).Field<&InfoPanel::ConfirmButton>(Optional);
}

void CombinerHostARSetupViewController::Describe(TypeBuilder<CombinerHostARSetupViewController>& type)
{
    using Self = CombinerHostARSetupViewController;
    type.Field<&Self::m_backgroundView>()
        .Field<&Self::m_scanUIView>()
        .Field<&Self::m_infoPanels>(Optional)
        .Field<&Self::m_stateTextView>()
        .Inject(&Self::m_synchronizationManager)
        .Inject(&Self::m_networkingManager)
        .Inject(&Self::m_signalBus);
}

void CombinerHostARSetupViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    for (const InfoPanel& panel : m_infoPanels) {
        // A page may lack its button; the same test guards the removal in ViewWillUnload.
        if (panel.ConfirmButton)
            panel.ConfirmButton->OnTap() += {this, &CombinerHostARSetupViewController::ShowNextPanel};
    }
}

void CombinerHostARSetupViewController::ViewWillUnload()
{
    for (const InfoPanel& panel : m_infoPanels) {
        if (panel.ConfirmButton)
            panel.ConfirmButton->OnTap() -= {this, &CombinerHostARSetupViewController::ShowNextPanel};
    }
    // The UI's stack hears of the closing from the base; without it a closed screen stayed on its top.
    UIViewController::ViewWillUnload();
}

void CombinerHostARSetupViewController::ConfigureViews()
{
    m_stateTextView->SetPeerState(m_networkingManager->SelfData().State);
    ChangeState(SetupState::ShowingTutorialPanels);
}

void CombinerHostARSetupViewController::ChangeState(SetupState state)
{
    LeaveState(m_setupState);
    // Stored before EnterState, because that call can change the state again. With no page to
    // show, it goes straight on to Scanning, and storing afterwards would overwrite that with
    // ShowingTutorialPanels.
    m_setupState = state;
    EnterState(state);
}

void CombinerHostARSetupViewController::EnterState(SetupState state)
{
    switch (state) {
    case SetupState::ShowingTutorialPanels:
        // ShowNextPanel adds one before it looks, so -1 makes it begin at page 0.
        m_curInfoPanelIndex = -1;
        ShowNextPanel();
        break;
    case SetupState::Scanning:
        m_backgroundView->FadeOut();
        m_scanUIView->FadeIn();
        m_synchronizationManager->StartHosting();
        break;
    case SetupState::None:
        break;
    }
}

void CombinerHostARSetupViewController::LeaveState(SetupState state)
{
    // Only Scanning has something to undo: its views and the running synchronization.
    if (state != SetupState::Scanning)
        return;
    m_backgroundView->FadeIn();
    m_scanUIView->FadeOut();
    m_synchronizationManager->Stop();
}

// Shows the first page at or after the next index that has a view, and fades out the others still
// visible. If page 1 of 0 to 2 has no view, a tap on page 0 raises the index to 1, finds page 2
// and sets the index to 2. The next tap raises it to 3, finds nothing, fades out page 2 and starts
// the scan.
void CombinerHostARSetupViewController::ShowNextPanel()
{
    ++m_curInfoPanelIndex;
    bool shownOne = false;
    for (int index = 0; index < static_cast<int>(m_infoPanels.size()); ++index) {
        const Ref<Nerin::UIView>& view = m_infoPanels[index].View;
        if (!view)
            continue;
        if (!shownOne && index >= m_curInfoPanelIndex) {
            shownOne = true;
            m_curInfoPanelIndex = index;
            view->FadeIn();
        } else if (!view->Hidden()) {
            view->FadeOut();
        }
    }
    if (!shownOne)
        ChangeState(SetupState::Scanning);
}

void CombinerHostARSetupViewController::OnSignalFired(const ARPeerStateDidUpdateSignal& signal)
{
    // Other peers' states neither change the text nor finish the setup.
    if (!signal.IsSelf)
        return;
    m_stateTextView->SetPeerState(signal.State);
    TryFinish();
}

void CombinerHostARSetupViewController::OnSignalFired(const ARDidGenerateMarkerMetadataSignal&)
{
    TryFinish();
}

void CombinerHostARSetupViewController::TryFinish()
{
    const auto& metadata = m_synchronizationManager->MarkerMetadata();
    // Two signals lead here and may come in either order or repeat, so the marker must exist and
    // the flag lets the setup finish only once.
    if (!metadata || m_setupIsFinished)
        return;
    m_signalBus->Fire<CombinerPlayerDidSetupLocalARSignal>();
    m_setupIsFinished = true;
    // A copy, so that the callback below holds its own marker and not a reference into the
    // synchronization manager.
    const Veltrix::Ormek::MarkerMetadata marker = *metadata;
    Window()->PresentFrom<CombinerHostQRViewController>(
        *this, true, {this, [marker](CombinerHostQRViewController& screen) { screen.Prepare(marker); }},
        {this, [this] { Dismiss(); }});
}

} // namespace Tavro
