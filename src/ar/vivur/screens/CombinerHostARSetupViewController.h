/*
 * Holds the host setup screen's pages, its current state and the flag that ends it. Button taps
 * drive the pages, the state decides when hosting runs, and the two signals can finish the setup
 * once a marker exists.
 */
#pragma once

#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

#include <vector>

namespace Nerin {
class UIView;
}

namespace Tavro {

class ARPeerStateTextView;
class IARNetworkingManager;
class IARSynchronizationManager;
class SignalBus;
class UIButton;
struct ARDidGenerateMarkerMetadataSignal;
struct ARPeerStateDidUpdateSignal;

/// One page of the host's introduction, and the button that turns to the next.
struct InfoPanel {
    static void Describe(TypeBuilder<InfoPanel>& type);

    // Either reference may be missing: a page without a view is skipped, and one without a button
    // has no tap of its own to turn it.
    Ref<Nerin::UIView> View;
    Ref<UIButton> ConfirmButton;
};

/// The host reads its introduction, then maps the room until its marker exists, and goes on to show the marker.
class CombinerHostARSetupViewController final : public UIViewController,
                                                public ISignalListener<ARPeerStateDidUpdateSignal>,
                                                public ISignalListener<ARDidGenerateMarkerMetadataSignal> {
public:
    // The screen starts at None, shows its pages and then scans; finishing has no state of its own
    // and is kept in m_setupIsFinished.
    enum class SetupState { None = 0, ShowingTutorialPanels = 1, Scanning = 2 };

    static void Describe(TypeBuilder<CombinerHostARSetupViewController>& type);
    void OnSignalFired(const ARPeerStateDidUpdateSignal& signal) override;
    void OnSignalFired(const ARDidGenerateMarkerMetadataSignal& signal) override;

    SetupState State() const { return m_setupState; }
    int CurrentInfoPanelIndex() const { return m_curInfoPanelIndex; }
    bool SetupIsFinished() const { return m_setupIsFinished; }
    // Turning past the last page starts the scan.
    void ShowNextPanel();

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    // The one place that sets m_setupState; EnterState and LeaveState only carry out the effects.
    void ChangeState(SetupState state);
    void EnterState(SetupState state);
    void LeaveState(SetupState state);
    void TryFinish();

    Ref<Nerin::UIView> m_backgroundView;
    Ref<Nerin::UIView> m_scanUIView;
    // Shown in the order of the list.
    std::vector<InfoPanel> m_infoPanels;
    Ref<ARPeerStateTextView> m_stateTextView;
    Ref<IARSynchronizationManager> m_synchronizationManager;
    Ref<IARNetworkingManager> m_networkingManager;
    Ref<SignalBus> m_signalBus;
    // The page on show, or -1 before the first. After the last page it lies past that page: with a
    // single page it ends at 1.
    int m_curInfoPanelIndex = -1;
    SetupState m_setupState = SetupState::None;
    // Set by TryFinish and not cleared again, so one screen presents the marker once.
    bool m_setupIsFinished = false;
};

} // namespace Tavro
