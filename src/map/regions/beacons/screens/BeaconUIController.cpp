/*
 * Turns two signals into queued messages whose callbacks present a screen, so a handler does not
 * open anything itself. The patrol summary travels with its message and is given to the screen by
 * Prepare, while the beacon list is presented without data.
 */
#include "map/regions/beacons/screens/BeaconUIController.h"

#include "account/api/messages/IQueuedMessageManager.h"
#include "core/api/scenes/SceneID.h"
#include "di/Context.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "map/regions/beacons/screens/ActiveBeaconScreens.h"
#include "map/regions/beacons/screens/BeaconPatrolScreens.h"
#include "ui/api/screens/IUIManager.h"
#include "ui/screens/UIWindow.h"
#include "ui/screens/UIWindowProxy.h"

namespace Tavro {

void BeaconUIController::Describe(TypeBuilder<BeaconUIController>& type)
{
    type.Inject(&BeaconUIController::m_messageManager)
        .Inject(&BeaconUIController::m_uiWindow)
        .Inject(&BeaconUIController::m_uiWindowProxy)
        .Inject(&BeaconUIController::m_uiManager);
}

void BeaconUIController::OnSignalFired(const BeaconsPatrolDidReceiveSummarySignal& signal)
{
    // The callback needs its own copy, because the signal is only borrowed for this call.
    const PlayerMapPatrolSummaryInfo summary = signal.Summary;
    m_messageManager->QueueMessage(
        MessagePriorityType::BeaconsPatrolSummary,
        {this, [this, summary] {
             m_uiWindow->Present<BeaconsPatrolSummaryViewController>(
                 true, {this, [summary](BeaconsPatrolSummaryViewController& screen) { screen.Prepare(summary); }});
         }});
}

void BeaconUIController::OnSignalFired(const LocalPushNotificationDidOpenWithIntentSignal&)
{
    // An open list already serves the intent. The check is made on arrival, not again when the
    // message runs.
    if (Scenes::FindComponent<ActiveBeaconsViewController>())
        return;
    m_messageManager->QueueMessage(MessagePriorityType::ActiveBeaconsAppIntent,
                                   {this, [this] {
                                        // The map window is looked up when the message runs;
                                        // without an active one, nothing is presented.
                                        if (const Ref<UIWindow> window =
                                                m_uiWindowProxy->TryGetActiveWindow(SceneID::Map))
                                            window->Present<ActiveBeaconsViewController>(true);
                                    }});
}

} // namespace Tavro
