/*
 * Queues banner toasts for narrative threads. Signals about new threads and completed missions go
 * through Notify, which either queues a toast at once or parks the thread ID. Each readiness
 * signal raises a flag and tries to flush the parked IDs, and the flush works out the mission's
 * state afresh because only the ID was kept. Both paths end in QueueNarrativeToast, which loads
 * the portrait and hands the toast to the banner. The thread ID as text is the toast's key, and a
 * thread that has been seen is taken out by that key.
 */
#include "missions/chat/NarrativeNotificationHandler.h"

#include "account/api/messages/INotificationBanner.h"
#include "account/api/messages/Toast.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Text.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "missions/api/Mission.h"
#include "missions/api/narrative/ContactDataDetails.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/chat/ChatViewController.h"
#include "missions/missions/MissionManager.h"
#include "missions/narrative/NarrativeSettings.h"
#include "missions/screens/MissionsViewController.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

namespace {

using MissionState = Protos::Mission::MissionProto::Types::MissionState;

} // namespace

void NarrativeNotificationHandler::Describe(TypeBuilder<NarrativeNotificationHandler>& type)
{
    using Self = NarrativeNotificationHandler;
    type.Field<&Self::m_incomingMessageID>(Optional)
        .Field<&Self::m_completedMessageID>(Optional)
        .Field<&Self::m_dailyCompletedMessageID>(Optional)
        .Field<&Self::m_missionsIcon>(Optional)
        .Inject(&Self::m_notificationBannerViewController)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_characterPortraitArchive)
        .Inject(&Self::m_contactTemplates)
        .Inject(&Self::m_narrativeManager)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_missionManager)
        .Inject(&Self::m_settings);
}

void NarrativeNotificationHandler::OnSignalFired(const GameMasterTemplatesDidUpdateSignal&)
{
    // The readiness signals may arrive in any order: each handler raises its flag and tries the
    // flush, which returns early until all three flags are up. No flag is ever lowered again.
    m_gmtIsLoaded = true;
    FlushPrequeuedThreads();
}

void NarrativeNotificationHandler::OnSignalFired(const BaseAssetBundlesDidDownloadSignal&)
{
    m_assetBundlesDownloaded = true;
    FlushPrequeuedThreads();
}

void NarrativeNotificationHandler::OnSignalFired(const FTUEAssetBundlesDidDownloadSignal&)
{
    // Shares its flag with the base bundles' handler, so whichever of the two signals comes first
    // is enough.
    m_assetBundlesDownloaded = true;
    FlushPrequeuedThreads();
}

void NarrativeNotificationHandler::OnSignalFired(const LocalizationStringBundlesDidUpdateSignal&)
{
    m_stringBundlesLoaded = true;
    FlushPrequeuedThreads();
}

void NarrativeNotificationHandler::OnSignalFired(const NewThreadNotificationSignal& signal)
{
    // Passed on as not completed, so a daily thread that comes this way ends in
    // QueueNarrativeToast without a toast.
    Notify(signal.ThreadID, signal.HasMission, false);
}

void NarrativeNotificationHandler::OnSignalFired(const NewMissionCompleteNotificationSignal& signal)
{
    Notify(signal.ThreadID, true, true);
}

// Queues the toast now or parks the thread for later. Parking keeps the ID alone;
// FlushPrequeuedThreads rebuilds the two flags from the thread and the inventory.
void NarrativeNotificationHandler::Notify(int64_t threadID, bool hasMission, bool completed)
{
    if (ReadyToQueue() && m_notificationBannerViewController->IsReadyToQueue())
        QueueNarrativeToast(threadID, hasMission, completed);
    else
        m_prequeuedThreadIds.push_back(threadID);
}

// A seen thread may be waiting in the parked list or in the banner's queue, so both are cleared.
// The key must match the Id set in QueueNarrativeToast: thread 42 is queued and removed as "42".
void NarrativeNotificationHandler::OnSignalFired(const ThreadWasSeenSignal& signal)
{
    if (const auto found = std::ranges::find(m_prequeuedThreadIds, signal.ThreadID);
        found != m_prequeuedThreadIds.end())
        m_prequeuedThreadIds.erase(found);
    m_notificationBannerViewController->RemoveToastIfQueued(std::to_string(signal.ThreadID));
}

void NarrativeNotificationHandler::FlushPrequeuedThreads()
{
    // Until everything is in, the parked IDs stay where they are and the next readiness signal
    // tries again.
    if (m_prequeuedThreadIds.empty() || !ReadyToQueue())
        return;
    // The list is emptied before the loop, so an ID parked while the loop runs lands in the fresh
    // list and cannot disturb the one being walked.
    const auto ids = std::exchange(m_prequeuedThreadIds, {});
    const auto missions = m_inventory->Missions();
    for (const int64_t id : ids) {
        // A thread that stopped being active while it was parked is dropped without a toast.
        const auto thread = m_narrativeManager->TryGetActiveContactThread(id);
        if (!thread)
            continue;
        // A mission ID of 0 means the thread has no mission. If there is one but the inventory
        // cannot supply it, mission stays null and the thread does not count as completed.
        const bool hasMission = thread->MissionID != 0;
        const Mission* mission = hasMission && missions ? missions->TryGet(thread->MissionID) : nullptr;
        const bool done =
            mission
            && (mission->Proto.State == MissionState::SUCCESS || mission->Proto.State == MissionState::TURNED_IN
                || mission->Proto.State == MissionState::FAILED);
        // A thread without a conversation history counts as not seen, so a mission in SUCCESS with
        // no history is queued as completed.
        const bool seen = thread->ConversationHistory && thread->ConversationHistory->MissionNotificationSeen;
        QueueNarrativeToast(id, hasMission, done && !seen);
    }
}

// Neither caller awaits this task, so nothing may rely on the toast being queued when the call
// returns. A missing thread, contact or portrait ends it quietly.
Task<> NarrativeNotificationHandler::QueueNarrativeToast(int64_t threadID, bool threadHasMission, bool missionCompleted)
{
    const auto thread = m_narrativeManager->TryGetActiveContactThread(threadID);
    if (!thread)
        co_return;
    const Protos::Common::Character character = thread->Character;
    const bool isDailyMission = character == m_settings->DailyMissionCharacter();
    // Daily threads never announce themselves, only their completed missions.
    if (isDailyMission && !missionCompleted)
        co_return;
    // Daily threads that are not completed have already left, so isDailyMission alone is enough to
    // pick the daily text. Otherwise a completed mission takes the completed text and the rest
    // take the incoming one.
    const std::string textID =
        isDailyMission ? m_dailyCompletedMessageID : (missionCompleted ? m_completedMessageID : m_incomingMessageID);
    const std::string text = Localized(textID);
    const auto contact = m_contactTemplates->GetContactCharacterData(character);
    if (!contact)
        co_return;
    // The portrait may take time to load, so the toast is built only after the wait.
    const Ref<Sprite> portrait = co_await m_characterPortraitArchive->GetAsync(character);
    if (!portrait)
        co_return;
    // Copied into locals so that CanShowToastCallback can hold just the ID and the manager,
    // without this handler or the thread.
    const int64_t missionID = thread->MissionID;
    const Ref<MissionManager> missionManager = m_missionManager;
    // The callbacks run after this coroutine has ended, so they capture copies; a reference to a
    // local would dangle by then.
    Toast toast{
        .Id = std::to_string(threadID),
        .Message = Text::Format(text, Localized(contact->Name)),
        .OnTap = {this,
                  [this, threadID, character, isDailyMission] {
                      if (isDailyMission)
                          OpenDailyMissions();
                      else
                          OpenThread(threadID, character);
                  }},
        .OnShow = {this,
                   [this, threadID] {
                       // Showing the toast is what marks the thread and its completed mission as
                       // seen; queueing it does not.
                       m_narrativeManager->MarkThreadNotificationSeen(threadID);
                       m_narrativeManager->MarkCompletedMissionSeen(threadID);
                   }},
        .Icon = portrait,
        .SecondaryIcon = threadHasMission ? m_missionsIcon : nullptr,
        .Alignment = contact->Alignment,
        .CanShowToastCallback =
            [missionManager, threadHasMission, missionCompleted, missionID] {
                // Only a completed mission's toast can be held back, and only if the mission was
                // turned in while the toast waited. A state of Success still shows it, and so does
                // a mission whose state cannot be found.
                if (!threadHasMission || !missionCompleted || !missionManager)
                    return true;
                Mission::MissionState state{};
                return !missionManager->TryGetMissionState(missionID, state)
                       || state != Mission::MissionState::Turned_In;
            },
    };
    m_notificationBannerViewController->QueueToast(std::move(toast), MessagePriorityType::NarrativeNotification);
}

void NarrativeNotificationHandler::OpenDailyMissions()
{
    m_uiWindow->Present<MissionsViewController>(
        true, {this, [](MissionsViewController& missions) {
                   missions.Prepare(static_cast<int>(MissionsViewController::MessageTabs::Dailies));
               }});
}

void NarrativeNotificationHandler::OpenThread(int64_t threadID, Protos::Common::Character character)
{
    m_uiWindow->Present<ChatViewController>(
        true, {this, [this, threadID, character](ChatViewController& chat) {
                   chat.GetTransform().SetAsFirstSibling();
                   // The contact's data comes back through a callback, so the screen is captured
                   // as a Ref and tested before use.
                   const Ref<ChatViewController> screen = &chat;
                   m_narrativeManager->GetContactDataForCharacter(
                       character, {this, [screen, threadID](const std::optional<ContactDataDetails>& contact) {
                                       if (!screen || !contact)
                                           return;
                                       // The threads are reached through their contact, so the
                                       // tapped one is searched for by ID. The chat is prepared
                                       // only once it is found, as it may have gone since the
                                       // toast was queued.
                                       for (const ContactThreadDetailsPtr& details : contact->ContactThreadDetails())
                                           if (details->ThreadID == threadID) {
                                               screen->Prepare(threadID, false);
                                               return;
                                           }
                                   }});
               }});
}

} // namespace Tavro
