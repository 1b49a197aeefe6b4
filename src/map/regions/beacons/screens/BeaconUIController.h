#pragma once

#include "signals/DeviceSignals.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"

namespace Tavro {

class IUIManager;
class IQueuedMessageManager;
class UIWindow;
class UIWindowProxy;

/// Puts the beacon screens in front of the player when the game calls for them: a patrol's summary when it ends, and
/// the list of beacons when the player opens the game from a beacon's notification.
class BeaconUIController final : public ISignalListener<BeaconsPatrolDidReceiveSummarySignal>,
                                 public ISignalListener<LocalPushNotificationDidOpenWithIntentSignal> {
public:
    static void Describe(TypeBuilder<BeaconUIController>& type);

    void OnSignalFired(const BeaconsPatrolDidReceiveSummarySignal& signal) override;
    void OnSignalFired(const LocalPushNotificationDidOpenWithIntentSignal& signal) override;

private:
    Ref<IQueuedMessageManager> m_messageManager;
    Ref<UIWindow> m_uiWindow;
    Ref<UIWindowProxy> m_uiWindowProxy;
    Ref<IUIManager> m_uiManager;
};

} // namespace Tavro
