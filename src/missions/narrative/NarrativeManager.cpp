/*
 * Keeps the client's table of contact threads and a cache of their details, and tells listeners
 * through signals when they change. Inventory deliveries update the table and can raise a dirty
 * flag; while it is up, detail queries go to the server, and otherwise they are answered from the
 * cache. Details from replies are stored by thread id, a newer record replacing the older. The
 * flag is lowered here only after a reply to a request for all active threads. A poll timer,
 * started on leaving authentication, clears stored histories of threads that are not active.
 */
#include "missions/narrative/NarrativeManager.h"

#include "core/api/rpc/ServerTime.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/service/IInventoryService.h"
#include "missions/MissionResults.h"
#include "missions/api/narrative/INarrativeStoryHistoryManager.h"
#include "missions/narrative/INarrativeService.h"
#include "missions/narrative/NarrativeSettings.h"
#include "signals/SignalBus.h"
#include "telemetry/api/ITelemetryManager.h"

#include <algorithm>

namespace Tavro {

namespace {

using MissionState = Protos::Mission::MissionProto::Types::MissionState;

// Both the plain active state and the one with an active mission count as open; GetSortedThreads
// puts such threads ahead of the rest.
bool IsOpen(ContactConversationState state)
{
    return state == ContactConversationState::Active || state == ContactConversationState::ActiveMission;
}

// The caller must have checked that the id starts with the prefix. This cuts by length alone, and
// substr throws when the id is shorter than that.
std::string WithoutPrefix(const std::string& templateID)
{
    return templateID.substr(NarrativeManager::THREAD_TEMPLATE_ID_PREFIX.size());
}

} // namespace

void NarrativePollRunner::Describe(TypeBuilder<NarrativePollRunner>& type)
{
    type.Inject(&NarrativePollRunner::m_settings);
}

void NarrativePollRunner::Tick()
{
    // A timer that was never started keeps the runner idle, so nothing is polled before Start.
    if (!m_pollTimer.IsTiming() || !m_pollTimer.HasElapsed(m_settings->PollInterval()))
        return;
    // The timer is restarted before the handlers run, so the next interval counts from this tick
    // and a handler that stops the timer has the last word.
    m_pollTimer.Start();
    m_onRun();
}

void NarrativeManager::Describe(TypeBuilder<NarrativeManager>& type)
{
    using Self = NarrativeManager;
    type.Inject(&Self::m_pollRunner)
        .Inject(&Self::m_narrativeService)
        .Inject(&Self::m_historyManager)
        .Inject(&Self::m_settings)
        .Inject(&Self::m_inventoryService)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_contactDataFactory)
        .Inject(&Self::m_telemetryManager, Optional);
}

// Each subscription made here has its counterpart in Dispose; a handler added to one must be added
// to the other.
void NarrativeManager::Initialize()
{
    m_pollRunner->OnRun() += {this, &NarrativeManager::ValidateThreads};
    m_inventoryService->OnMissionsUpdated() += {this, &NarrativeManager::OnMissionsUpdated};
    m_inventoryService->OnContactThreadsUpdated() += {this, &NarrativeManager::OnContactThreadsUpdated};
    m_inventoryService->OnContactThreadAdded() += {this, &NarrativeManager::OnContactThreadAdded};
    m_inventoryService->OnContactThreadsRequested() += {this, &NarrativeManager::CheckActiveThreadTimes};
}

void NarrativeManager::Dispose()
{
    // Polling stops first, then the handlers are taken off.
    m_pollRunner->Stop();
    m_pollRunner->OnRun() -= {this, &NarrativeManager::ValidateThreads};
    m_inventoryService->OnMissionsUpdated() -= {this, &NarrativeManager::OnMissionsUpdated};
    m_inventoryService->OnContactThreadsUpdated() -= {this, &NarrativeManager::OnContactThreadsUpdated};
    m_inventoryService->OnContactThreadAdded() -= {this, &NarrativeManager::OnContactThreadAdded};
    m_inventoryService->OnContactThreadsRequested() -= {this, &NarrativeManager::CheckActiveThreadTimes};
}

void NarrativeManager::OnSignalFired(const GameStateDidChangeSignal& signal)
{
    // Only the state being left matters: whatever follows authentication, polling begins.
    if (signal.PreviousState == GameState::Authentication)
        m_pollRunner->Start();
}

// Only the shared request is reset. The thread table and the details cache stay as they are until
// the next delivery.
void NarrativeManager::OnSignalFired(const GameStateDidHardResetSignal&)
{
    // A reply lost with the connection never comes: the next caller asks again.
    m_getAllContactDetailsRequest.IsPending = false;
    m_getAllContactDetailsRequest.Listeners.clear();
}

void NarrativeManager::OnSignalFired(const StartNarrativeMissionSignal& signal)
{
    const ContactThread* thread = m_contactThreads.TryGet(signal.ThreadID);
    // A mission id of 0 means that the thread has no mission.
    if (!thread || thread->MissionID == 0)
        return;
    const Mission* mission = InventoryMission(thread->MissionID);
    // Only a queued mission can be started, so a repeated signal for one that already runs sends
    // nothing.
    if (!mission || mission->Proto.State != MissionState::QUEUED)
        return;
    m_narrativeService->StartMission(
        thread->MissionID, {this, [this](const StartMissionResult& result) { Cache(result.ContactThreadDetails); }});
}

bool NarrativeManager::IsActive(const ContactThread& thread)
{
    // A thread without a start time is inactive, and so is one whose time lies ahead. The
    // comparison is strict: a thread set for 12:00:00 is still inactive at exactly 12:00:00 and
    // active just after.
    return thread.ActiveAt && *thread.ActiveAt < ServerTime::UTCNow();
}

std::vector<int64_t> NarrativeManager::ActiveThreadIDs() const
{
    std::vector<int64_t> ids;
    for (const auto& [id, thread] : m_contactThreads)
        if (IsActive(thread))
            ids.push_back(id);
    return ids;
}

const Mission* NarrativeManager::InventoryMission(int64_t missionID) const
{
    const auto missions = m_inventory->Missions();
    // The result points into the inventory's table, so callers here use it at once and do not keep
    // it. Null stands both for a missing table and for an unknown mission.
    return missions ? missions->TryGet(missionID) : nullptr;
}

void NarrativeManager::Cache(const ContactThreadDetailsPtr& details)
{
    // Replies may come without details; a null record is ignored and leaves the cached one in
    // place.
    if (details)
        m_cachedContactThreadDetails.insert_or_assign(details->ThreadID, details);
}

void NarrativeManager::ValidateThreads()
{
    // Before the first whole delivery nothing is known to be inactive, so nothing is purged.
    if (!m_hasThreadDelivery)
        return;
    const std::vector<int64_t> active = ActiveThreadIDs();
    // A history is kept only for a thread that is active now. A thread that is known but not yet
    // due loses its history just like one that was removed.
    for (const int64_t id : m_historyManager->CachedThreadIDs())
        if (std::ranges::find(active, id) == active.end())
            m_historyManager->ClearMessageHistory(id);
}

void NarrativeManager::AddThread(int64_t id, const ContactThread& thread)
{
    if (!thread.ConversationHistory && thread.Character == m_settings->DailyMissionCharacter())
        MarkThreadNotificationSeen(id);
    // A known thread is overwritten in place without raising the dirty flag; only a new id makes
    // the cached details incomplete.
    if (ContactThread* known = m_contactThreads.TryGet(id)) {
        *known = thread;
    } else {
        m_detailsDataIsDirty = true;
        m_contactThreads.insert_or_assign(id, thread);
    }
}

// The delivery is the whole set, so a thread missing from it is gone. With 1, 2 and 3 known and 2,
// 3 and 4 delivered, 4 is added, 2 and 3 are overwritten, and 1 is dropped from both the table and
// the cache.
void NarrativeManager::OnContactThreadsUpdated(const std::shared_ptr<const ContactThreads>& threads)
{
    if (!threads)
        return;
    m_hasThreadDelivery = true;
    for (const auto& [id, thread] : *threads)
        AddThread(id, thread);
    // The ids are collected first because erasing inside the loop would disturb the table while it
    // is being walked.
    std::vector<int64_t> removed;
    for (const auto& [id, thread] : m_contactThreads)
        if (!threads->contains(id))
            removed.push_back(id);
    for (const int64_t id : removed) {
        m_detailsDataIsDirty = true;
        m_cachedContactThreadDetails.erase(id);
        m_contactThreads.erase(id);
    }
    CheckActiveThreadTimes();
    // The flag may also have been raised by an earlier event, so the signal can fire for a
    // delivery that changed no ids.
    if (m_detailsDataIsDirty)
        m_signalBus->Fire<NarrativeThreadsDidUpdateSignal>();
}

void NarrativeManager::OnContactThreadAdded(const ContactThread& thread)
{
    // One thread that was just given is no delivery of the whole set: the others stay.
    AddThread(thread.ThreadID, thread);
    CheckActiveThreadTimes();
    if (m_detailsDataIsDirty)
        m_signalBus->Fire<NarrativeThreadsDidUpdateSignal>();
}

// Finds threads whose start time has passed and whose notification is unseen. Time alone can make
// a thread active, so this also runs when threads are requested, not only when they are delivered.
void NarrativeManager::CheckActiveThreadTimes()
{
    for (const auto& [id, thread] : m_contactThreads) {
        if (thread.ConversationHistory && thread.ConversationHistory->ThreadNotificationSeen)
            continue;
        if (!IsActive(thread))
            continue;
        m_detailsDataIsDirty = true;
        // The daily mission character's threads make the details dirty but are not announced as
        // new chats.
        if (thread.Character == m_settings->DailyMissionCharacter())
            continue;
        // The reply to a seen mark goes into the cache and not into the thread table, so the cache
        // can know that a thread was seen while the table still says otherwise. Without this check
        // such a thread would be announced again.
        if (const ContactThreadDetailsPtr* cached = m_cachedContactThreadDetails.TryGet(id);
            cached && (*cached)->ConversationHistory && (*cached)->ConversationHistory->ThreadNotificationSeen)
            continue;
        m_hasAnyNewChatThread = true;
        // The second argument tells listeners whether the thread has a mission.
        m_signalBus->Fire(NewThreadNotificationSignal{id, thread.MissionID != 0});
    }
}

void NarrativeManager::OnMissionsUpdated(const std::shared_ptr<const OrderedMap<int64_t, Mission>>& missions)
{
    // Details carry mission state, so any mission update, even a null one, makes the cached
    // details stale.
    m_detailsDataIsDirty = true;
    if (missions) {
        for (const auto& [missionID, mission] : *missions) {
            if (mission.Proto.State != MissionState::SUCCESS)
                continue;
            for (const auto& [id, thread] : m_contactThreads) {
                if (!IsActive(thread) || thread.MissionID != mission.MissionId)
                    continue;
                // A thread without a history is passed over, as there is no seen mark to judge by.
                if (thread.ConversationHistory && !thread.ConversationHistory->MissionNotificationSeen) {
                    m_signalBus->Fire(NewMissionCompleteNotificationSignal{id});
                    m_signalBus->Fire<NarrativeMissionsDidUpdateSignal>();
                    // At most one completion is announced per update. The general signal has to be
                    // fired before leaving, because the return skips the one at the end.
                    return;
                }
            }
        }
    }
    m_signalBus->Fire<NarrativeMissionsDidUpdateSignal>();
}

// Fetches the named threads and stores them. The cache is filled and the stale histories are
// cleared before onGetThreadDetails runs, so that callback already finds the new records. A
// refusal reaches only onFailure and leaves the cache untouched.
void NarrativeManager::UpdateThreadDetails(std::vector<int64_t> keys,
                                           Callback<void(const DetailsList&)> onGetThreadDetails,
                                           Callback<void()> onFailure)
{
    m_narrativeService->GetContactThreadDetails(
        std::move(keys), {this, [this, onGetThreadDetails, onFailure](const GetContactThreadDetailsResult& result) {
                              if (result.Status != GetContactThreadDetailsResultStatus::Success) {
                                  if (onFailure)
                                      onFailure();
                                  return;
                              }
                              for (const ContactThreadDetailsPtr& details : result.Threads) {
                                  // Null entries are skipped here but remain in the list that the
                                  // callback receives.
                                  if (!details)
                                      continue;
                                  Cache(details);
                                  m_signalBus->Fire(ContactThreadDidUpdateSignal{details});
                              }
                              ValidateThreads();
                              if (onGetThreadDetails)
                                  onGetThreadDetails(result.Threads);
                          }});
}

ContactThreadDetailsPtr NarrativeManager::GetCachedThreadDetails(int64_t threadID) const
{
    const ContactThreadDetailsPtr* cached = m_cachedContactThreadDetails.TryGet(threadID);
    return cached ? *cached : nullptr;
}

// Returns a sorted copy with the daily character's threads first and open threads before closed
// ones within each group. The sort is stable, so equals keep their order: a closed A, an open B
// and a closed daily D come out as D, B, A.
std::vector<ContactThreadDetailsPtr>
NarrativeManager::GetSortedThreads(const std::vector<ContactThreadDetailsPtr>& threads) const
{
    std::vector<ContactThreadDetailsPtr> sorted = threads;
    const auto daily = m_settings->DailyMissionCharacter();
    std::ranges::stable_sort(sorted, [daily](const ContactThreadDetailsPtr& a, const ContactThreadDetailsPtr& b) {
        const bool aDaily = a->Character == daily;
        const bool bDaily = b->Character == daily;
        if (aDaily != bDaily)
            return aDaily;
        return IsOpen(a->ConversationState) && !IsOpen(b->ConversationState);
    });
    return sorted;
}

// Returns a copy, so the caller's thread survives a later delivery that drops it from the table.
std::optional<ContactThread> NarrativeManager::TryGetActiveContactThread(int64_t threadID) const
{
    const ContactThread* thread = m_contactThreads.TryGet(threadID);
    if (!thread || !IsActive(*thread))
        return std::nullopt;
    return *thread;
}

int64_t NarrativeManager::GetThreadIDForMission(int64_t missionID) const
{
    for (const auto& [id, thread] : m_contactThreads)
        if (thread.MissionID == missionID)
            return id;
    // No thread has this mission; 0 serves as the empty id.
    return 0;
}

bool NarrativeManager::CharacterHasActiveMission(Protos::Common::Character character) const
{
    for (const auto& [id, thread] : m_contactThreads) {
        if (thread.Character != character || thread.State != ContactThreadState::Active)
            continue;
        const Mission* mission = InventoryMission(thread.MissionID);
        if (!mission)
            continue;
        const MissionState state = mission->Proto.State;
        // A mission that succeeded or failed still occupies the character, while a queued one does
        // not.
        if (state == MissionState::ACTIVE || state == MissionState::SUCCESS || state == MissionState::FAILED)
            return true;
    }
    return false;
}

// Judges by the details inside the given contact, not by the thread table. A thread from a daily
// pool does not count, nor does an archived one.
bool NarrativeManager::CharacterHasActiveThread(const ContactDataDetails& contact) const
{
    return std::ranges::any_of(contact.ContactThreadDetails(), [](const ContactThreadDetailsPtr& details) {
        return details->ConversationState != ContactConversationState::Archived
               && !ContactProtoExtensions::IsDailyPool(details->PoolType);
    });
}

void NarrativeManager::GetThreadDetails(int64_t threadID, Callback<void(const ContactThreadDetailsPtr&)> callback,
                                        bool forceUpdate)
{
    // Dirty details or a forced update go to the server, and the callback then runs when the reply
    // arrives. Otherwise it runs before this method returns.
    if (m_detailsDataIsDirty || forceUpdate) {
        // The flag stays up after this reply, since one thread's details say nothing about the
        // others.
        UpdateThreadDetails({threadID}, {this, [callback](const DetailsList& list) {
                                             if (!list.empty() && callback)
                                                 callback(list.front());
                                         }});
        return;
    }
    if (const ContactThreadDetailsPtr details = GetCachedThreadDetails(threadID)) {
        if (callback)
            callback(details);
        return;
    }
    LogError("Unable to retrieve chached thread details for {0}", threadID);
}

// Groups the records by character into one contact each. Null records are left out, and the daily
// character comes first if it has any threads.
std::vector<ContactDataDetails> NarrativeManager::GetContactData(const DetailsList& details) const
{
    OrderedMap<Protos::Common::Character, DetailsList> lists;
    for (const ContactThreadDetailsPtr& record : details)
        if (record)
            lists[record->Character].push_back(record);
    std::vector<ContactDataDetails> grouped;
    const auto daily = m_settings->DailyMissionCharacter();
    if (const DetailsList* dailyList = lists.TryGet(daily))
        grouped.push_back(m_contactDataFactory->Create(daily, *dailyList));
    // The daily character was placed above and must be skipped here, or it would appear twice.
    for (const auto& [character, list] : lists)
        if (character != daily)
            grouped.push_back(m_contactDataFactory->Create(character, list));
    return grouped;
}

void NarrativeManager::GetContactDataForCharacter(Protos::Common::Character character,
                                                  Callback<void(const std::optional<ContactDataDetails>&)> callback)
{
    if (m_detailsDataIsDirty) {
        std::vector<int64_t> ids;
        // Only threads that are active now are requested, as in the query for all contacts.
        for (const auto& [id, thread] : m_contactThreads)
            if (thread.Character == character && IsActive(thread))
                ids.push_back(id);
        // The reply covers one character, so the dirty flag is not lowered here.
        UpdateThreadDetails(std::move(ids), {this, [this, character, callback](const DetailsList& list) {
                                                 if (callback)
                                                     callback(m_contactDataFactory->Create(character, list));
                                             }});
        return;
    }
    DetailsList all;
    for (const auto& [id, details] : m_cachedContactThreadDetails)
        all.push_back(details);
    // Stays empty when the character has no cached details, and the callback then gets an empty
    // optional. GetContactData makes one contact per character, so at most one can match.
    std::optional<ContactDataDetails> found;
    for (ContactDataDetails& contact : GetContactData(all))
        if (contact.Character() == character)
            found.emplace(std::move(contact));
    if (callback)
        callback(found);
}

// Callers that arrive while the details are dirty share one request. The first sends it, later
// ones only join the listeners, and a single reply answers them all.
void NarrativeManager::GetAllContactDataDetails(Callback<void(const std::vector<ContactDataDetails>&)> callback)
{
    if (!m_detailsDataIsDirty) {
        DetailsList all;
        for (const auto& [id, details] : m_cachedContactThreadDetails)
            all.push_back(details);
        if (callback)
            callback(GetContactData(all));
        return;
    }
    // The callback joins the list before the pending check, so a caller that finds a request under
    // way still gets its answer.
    m_getAllContactDetailsRequest.Listeners.push_back(callback);
    // The exchange sets the flag and returns its old value: false for the first caller, who goes
    // on to send, and true for those after it.
    if (std::exchange(m_getAllContactDetailsRequest.IsPending, true))
        return;
    UpdateThreadDetails(ActiveThreadIDs(),
                        {this,
                         [this](const DetailsList& list) {
                             // Lowered before the listeners run, so one that asks again at once is
                             // answered from the cache.
                             m_detailsDataIsDirty = false;
                             m_getAllContactDetailsRequest.Finish(GetContactData(list));
                         }},
                        // A refused request lets go of its callers, so that the next one asks again.
                        {this, [this] {
                             m_getAllContactDetailsRequest.IsPending = false;
                             m_getAllContactDetailsRequest.Listeners.clear();
                         }});
}

// Shared by both seen marks. The signal fires even if the reply brought no details, as the server
// has accepted the mark by then.
void NarrativeManager::OnThreadSeen(int64_t threadID, const ContactThreadDetailsPtr& details)
{
    Cache(details);
    m_signalBus->Fire(ThreadWasSeenSignal{threadID});
}

void NarrativeManager::MarkThreadNotificationSeen(int64_t threadID)
{
    const ContactThread* thread = m_contactThreads.TryGet(threadID);
    // A thread without a history counts as unseen, so the mark is sent.
    if (!thread || (thread->ConversationHistory && thread->ConversationHistory->ThreadNotificationSeen))
        return;
    m_threadInterrupted = false;
    m_narrativeService->MarkThreadSeen(threadID, {this, [this, threadID](const ContactThreadDetailsPtr& details) {
                                                      OnThreadSeen(threadID, details);
                                                  }});
}

// Lowers only the local flag that HasAnyNewChatThread reports; no thread is marked as seen on the
// server.
void NarrativeManager::MarkThreadsSeen()
{
    m_hasAnyNewChatThread = false;
    m_signalBus->Fire<NarrativeThreadsDidUpdateSignal>();
}

void NarrativeManager::MarkCompletedMissionSeen(int64_t threadID)
{
    const ContactThread* thread = m_contactThreads.TryGet(threadID);
    if (!thread || (thread->ConversationHistory && thread->ConversationHistory->MissionNotificationSeen))
        return;
    const Mission* mission = InventoryMission(thread->MissionID);
    // Only a finished mission has a completion to be seen, whether it succeeded or failed.
    if (!mission || (mission->Proto.State != MissionState::SUCCESS && mission->Proto.State != MissionState::FAILED))
        return;
    m_narrativeService->MarkMissionSeen(threadID, {this, [this, threadID](const ContactThreadDetailsPtr& details) {
                                                       OnThreadSeen(threadID, details);
                                                   }});
}

void NarrativeManager::UpdateThread(int64_t threadID, std::vector<int32_t> choices, int32_t choiceIndex,
                                    Callback<void(const UpdateContactThreadResult&)> callback)
{
    const ContactThread* thread = m_contactThreads.TryGet(threadID);
    if (!thread)
        return;
    // A template id without the prefix costs only the telemetry event; the choice itself is still
    // sent below.
    if (!thread->TemplateID.starts_with(THREAD_TEMPLATE_ID_PREFIX))
        LogWarning("Thread Template ID {}, used for ChatChoiceEndTriggered, is not valid. ", thread->TemplateID);
    else if (m_telemetryManager)
        m_telemetryManager->ChatChoiceEndTriggered(WithoutPrefix(thread->TemplateID), threadID,
                                                   static_cast<int32_t>(choices.size()) - 1, choiceIndex,
                                                   m_threadInterrupted);
    m_threadInterrupted = false;
    ++m_currentChoiceIndex;
    m_narrativeService->UpdateThread(threadID, std::move(choices),
                                     {this, [this, callback](const UpdateContactThreadResult& result) {
                                          // Only an accepted choice updates the cache, but the
                                          // callback hears a refusal too.
                                          if (result.Status == UpdateContactThreadResultStatus::Success)
                                              Cache(result.ContactThreadDetails);
                                          if (callback)
                                              callback(result);
                                      }});
}

void NarrativeManager::CompleteThread(int64_t threadID, Callback<void(const CompleteContactThreadResult&)> callback)
{
    // The choice counter is shared by all threads, so it starts again from 0 when one is
    // completed.
    m_currentChoiceIndex = 0;
    m_threadInterrupted = false;
    m_narrativeService->CompleteThread(threadID, {this, [this, callback](const CompleteContactThreadResult& result) {
                                                      Cache(result.ContactThreadDetails);
                                                      if (callback)
                                                          callback(result);
                                                  }});
}

void NarrativeManager::DismissMission(int64_t missionId, Callback<void(const DismissMissionResult&)> callback)
{
    // The flag goes up before the server has answered, so the next query asks for fresh details
    // whatever the outcome.
    m_detailsDataIsDirty = true;
    m_narrativeService->DismissMission(missionId, std::move(callback));
}

// The callback hears a refusal as well. Details in the reply are cached before it runs, so it can
// already read them through GetCachedThreadDetails.
void NarrativeManager::TurnInMission(int64_t missionId, Callback<void(const TurnInMissionResult&)> callback)
{
    m_narrativeService->TurnInMission(missionId, {this, [this, callback](const TurnInMissionResult& result) {
                                                      Cache(result.ContactThreadDetails);
                                                      if (callback)
                                                          callback(result);
                                                  }});
}

void NarrativeManager::CompleteThreadsWithSameTemplateID(int64_t threadID)
{
    const ContactThread* thread = m_contactThreads.TryGet(threadID);
    if (!thread)
        return;
    // The template id is copied and the matching ids are gathered first, so the walk over the
    // table is finished before any request goes out.
    const std::string templateID = thread->TemplateID;
    std::vector<int64_t> ids;
    for (const auto& [id, other] : m_contactThreads)
        if (other.TemplateID == templateID)
            ids.push_back(id);
    for (const int64_t id : ids)
        CompleteThread(id, {});
    CompleteThread(threadID, {});
}

void NarrativeManager::OnChoicesPresented(int64_t threadID)
{
    const ContactThread* thread = m_contactThreads.TryGet(threadID);
    // An unknown thread gives an empty template id, which the warning below then prints.
    const std::string templateID = thread ? thread->TemplateID : "";
    if (thread && templateID.starts_with(THREAD_TEMPLATE_ID_PREFIX)) {
        // Telemetry is optional. This check is nested so that its absence does not lead to the
        // warning about an invalid id.
        if (m_telemetryManager)
            m_telemetryManager->ChatChoiceStartTriggered(WithoutPrefix(templateID), threadID, m_currentChoiceIndex,
                                                         m_threadInterrupted);
    } else
        LogWarning("Thread Template ID {} or the ThreadID used in ChatChoiceStartTriggered is not valid.", templateID);
}

// Answers at once from the local flag and sends no request, although it takes a callback.
void NarrativeManager::HasAnyNewChatThread(Callback<void(bool)> callback)
{
    if (callback)
        callback(m_hasAnyNewChatThread);
}

// Goes through the query for all contacts, so it may wait for the server while the details are
// dirty and otherwise answers before returning.
void NarrativeManager::HasAnyCompletedMission(Callback<void(bool)> callback, bool includeDailyMissions)
{
    GetAllContactDataDetails(
        {this, [callback, includeDailyMissions](const std::vector<ContactDataDetails>& contacts) {
             bool found = false;
             for (const ContactDataDetails& contact : contacts)
                 for (const ContactThreadDetailsPtr& details : contact.ContactThreadDetails()) {
                     // Once a match is found the remaining threads are skipped; otherwise the
                     // assignment below would overwrite true with a later thread's false.
                     if (found || details->ConversationState == ContactConversationState::Archived)
                         continue;
                     if (!includeDailyMissions && ContactProtoExtensions::IsDailyPool(details->PoolType))
                         continue;
                     // A mission that failed does not count as completed here.
                     found = details->Mission && details->Mission->Proto.State == MissionState::SUCCESS;
                 }
             if (callback)
                 callback(found);
         }});
}

} // namespace Tavro
