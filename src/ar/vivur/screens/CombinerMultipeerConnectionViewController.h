#pragma once

#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

class IARNetworkingManager;
class SignalBus;
struct ARMultipeerNetworkingDidConnectSignal;

/// Waits for this phone to join the room's networking, then opens the host's or the peer's set-up.
class CombinerMultipeerConnectionViewController final : public UIViewController,
                                                        public ISignalListener<ARMultipeerNetworkingDidConnectSignal> {
public:
    static void Describe(TypeBuilder<CombinerMultipeerConnectionViewController>& type);
    void OnSignalFired(const ARMultipeerNetworkingDidConnectSignal& signal) override;

protected:
    void ConfigureViews() override;

private:
    void Connected();

    Ref<IARNetworkingManager> m_networkingManager;
    Ref<SignalBus> m_signalBus;
    bool m_isPresentingSetupViewController = false;
};

} // namespace Tavro
