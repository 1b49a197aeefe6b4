/*
 * Queues the tracks that can level up and starts their reward sequences one at a time. Tracks
 * enter the queue from progression signals, and from a full scan on load and after a template
 * update. Flush takes them out again, but only while no blocking screen is on top. Readiness is
 * checked on entry and once more just before the start, since it can change while a track waits.
 */
#include "account/progression/ProgressionMonitorViewController.h"

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "account/api/progression/IPlayerProgressionManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/rewards/IRewardsSequencer.h"
#include "ui/api/screens/IUIManager.h"
#include "ui/screens/UIWindow.h"

#include <algorithm>
#include <utility>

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
    // The scan picks up tracks that were ready before this controller loaded, for which no new
    // signal need come.
    UIViewController::ViewDidLoad();
    EnqueueOutstanding();
    Flush();
}

// The bus calls the newest listener first, so the progression manager may not have stored a report's record when
// the monitor hears it: the report is judged by its own record and the flush waits for the next update, when the
// manager and the sequencer read the new XP.
void ProgressionMonitorViewController::OnSignalFired(const PlayerProgressionDidUpdateSignal& signal)
{
    if (!signal.LevelUpIsReady)
        return;
    Enqueue(signal.Track);
    m_flushIsDue = true;
}

void ProgressionMonitorViewController::OnSignalFired(const PlayerProgressionDidUpdateSignalV2& signal)
{
    // A track without progression data cannot be judged and is left out. Otherwise the level and
    // XP carried by the signal decide, not the manager's answer.
    const PlayerProgressionData* data = m_playerTemplates->TryGetProgressionData(signal.TrackType);
    if (!data || !PlayerProgressionInfo{*data, signal.XP, signal.Level}.CanLevelUp())
        return;
    Enqueue(signal.TrackType);
    m_flushIsDue = true;
}

void ProgressionMonitorViewController::OnUpdate()
{
    // The flag is cleared before the flush, so a report that arrives during Flush sets it again
    // and gets its own flush on the next update.
    if (std::exchange(m_flushIsDue, false))
        Flush();
}

void ProgressionMonitorViewController::OnSignalFired(const ViewControllerDidUnloadSignal&)
{
    // Whichever screen has unloaded, the one now on top may allow a sequence, so the queue is
    // tried again.
    Flush();
}

void ProgressionMonitorViewController::OnSignalFired(
    const GameMasterTemplateDidUpdateSignal<IPlayerGameMasterTemplates>&)
{
    // New level tables can make a track ready without any change in its XP, so all tracks are
    // scanned again.
    EnqueueOutstanding();
    Flush();
}

void ProgressionMonitorViewController::Enqueue(Track track)
{
    // A track waits at most once: reports for A, B, A leave the queue as A, B, with A keeping its
    // earlier place.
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
    // The exact type name is compared, so a class derived from a listed screen still blocks unless
    // its own name is listed.
    return std::ranges::find(m_interruptibleViewTypes, TypeOf(*top).Name()) == m_interruptibleViewTypes.end();
}

void ProgressionMonitorViewController::Flush()
{
    if (IsBlocked())
        return;
    // At most one sequence starts per flush. With A, B, C queued and A no longer ready, A is
    // dropped, B starts and C stays for a later flush.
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
