#pragma once

#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

class RemoteRegionManager;
class UIButton;

/// Stands over a far region's view with the button that ends it.
class RemoteRegionViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<RemoteRegionViewController>& type);

    void ConfigureViews() override;
    void OnStopRemoteViewTapped();

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;

    Ref<UIButton> m_stopRemoteViewButton;
    Ref<RemoteRegionManager> m_remoteRegionManager;
};

/// Keeps its object shown only while no far region is viewed, or, with `m_hideInRemoteView` off, only while one is.
class RemoteRegionViewObjectToggler final : public Component, public ISignalListener<RemoteRegionViewDidToggleSignal> {
public:
    static void Describe(TypeBuilder<RemoteRegionViewObjectToggler>& type);

    void OnSignalFired(const RemoteRegionViewDidToggleSignal& signal) override;

private:
    void OnStart() override;
    void Apply(bool isViewing);

    bool m_hideInRemoteView = true;
    Ref<RemoteRegionManager> m_remoteRegionManager;
};

} // namespace Tavro
