#include "account/progression/ProgressionMonitorViewController.h"

#include "account/player/IPlayerGameMasterTemplates.h"
#include "account/progression/IPlayerProgressionManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/rewards/RewardsSequencer.h"
#include "ui/screens/IUIManager.h"
#include "ui/screens/UIWindow.h"

#include <algorithm>

namespace Tavro {

void ProgressionMonitorViewController::Describe(TypeBuilder<ProgressionMonitorViewController>& type)
{
    type.Field<&ProgressionMonitorViewController::m_interruptibleViewTypes>()
        .Inject(&ProgressionMonitorViewController::m_progressionManager)
        .Inject(&ProgressionMonitorViewController::m_playerTemplates)
        .Inject(&ProgressionMonitorViewController::m_uiManager)
        .Inject(&ProgressionMonitorViewController::m_uiWindow)
        .Inject(&ProgressionMonitorViewController::m_rewardsSequencer);
}

void ProgressionMonitorViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    EnqueueOutstanding();
    Flush();
}

void ProgressionMonitorViewController::OnSignalFired(const PlayerProgressionDidUpdateSignal& signal)
{
    if (!signal.LevelUpIsReady)
        return;
    Enqueue(signal.Track);
    Flush();
}

void ProgressionMonitorViewController::OnSignalFired(const PlayerProgressionDidUpdateSignalV2& signal)
{
    if (!m_progressionManager->CanLevelUp(signal.TrackType))
        return;
    Enqueue(signal.TrackType);
    Flush();
}

void ProgressionMonitorViewController::OnSignalFired(const ViewControllerDidUnloadSignal&)
{
    Flush();
}

void ProgressionMonitorViewController::OnSignalFired(
    const GameMasterTemplateDidUpdateSignal<IPlayerGameMasterTemplates>&)
{
    EnqueueOutstanding();
    Flush();
}

void ProgressionMonitorViewController::Enqueue(Track track)
{
    if (std::ranges::find(m_pendingProgressionSequences, track) == m_pendingProgressionSequences.end())
        m_pendingProgressionSequences.push_back(track);
}

void ProgressionMonitorViewController::EnqueueOutstanding()
{
    for (const auto& [track, data] : m_playerTemplates->PlayerLevelXPRequirements()) {
        if (m_progressionManager->CanLevelUp(track))
            Enqueue(track);
    }
}

bool ProgressionMonitorViewController::IsBlocked() const
{
    const Ref<UIViewController> top = m_uiManager->CurrentViewController();
    if (!top)
        return false;
    return std::ranges::find(m_interruptibleViewTypes, TypeOf(*top).Name()) == m_interruptibleViewTypes.end();
}

void ProgressionMonitorViewController::Flush()
{
    if (IsBlocked())
        return;
    while (!m_pendingProgressionSequences.empty()) {
        const Track track = m_pendingProgressionSequences.front();
        m_pendingProgressionSequences.pop_front();
        // A level-up granted elsewhere meanwhile has nothing left to show.
        if (m_progressionManager->CanLevelUp(track)) {
            m_rewardsSequencer->StartSequence(track);
            return;
        }
    }
}

} // namespace Tavro
