/*
 * Holds the contact threads and their details for the story chats, and supplies the periodic check
 * that goes with them. NarrativeManager keeps the threads beside a map of details by ID; some
 * questions are answered at once as return values, while those that may need a request hand their
 * answer to a callback. NarrativePollRunner turns a timer into an event, so the manager sees only
 * OnRun, Start and Stop. DetailsRequest lets several callers wait for one request. The choice
 * index and the interruption flag are plain shared state that others read and write through the
 * interface.
 */
#pragma once

#include "di/Lifecycle.h"
#include "foundation/tarrow/Timer.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/narrative/ContactDataFactory.h"
#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"

namespace Tavro {

// Named without their headers because this header uses them only through references, pointers and
// templates; a source file that calls into them needs the full types.
class IInventory;
class IInventoryService;
class INarrativeService;
class INarrativeStoryHistoryManager;
class ITelemetryManager;
class NarrativeSettings;
class SignalBus;
struct Mission;

/// Gives the narrative manager its periodic check.
class INarrativePollRunner : public virtual Object {
public:
    virtual Event<>& OnRun() = 0;
    /// Starts, or starts again from zero.
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

// Joins one timer to one event. Start and Stop touch only the timer, so whoever listens to OnRun
// stays subscribed across a stop and a later start.
class NarrativePollRunner final : public INarrativePollRunner, public ITickable, public IDisposable {
public:
    static void Describe(TypeBuilder<NarrativePollRunner>& type);

    Event<>& OnRun() override { return m_onRun; }
    void Start() override { m_pollTimer.Start(); }
    void Stop() override { m_pollTimer.Stop(); }
    void Tick() override;
    // Stops the timer and leaves the listeners of OnRun in place; removing them is up to those who
    // added them.
    void Dispose() override { Stop(); }

private:
    Ref<NarrativeSettings> m_settings;
    // Runs on unscaled time, so slowing or pausing the game's clock does not stretch the time
    // between checks.
    Tarrow::Timer m_pollTimer{Tarrow::TimeScale::Unscaled};
    Event<> m_onRun;
};

/// The one outstanding request and whoever waits for it.
template <class T>
struct DetailsRequest {
    // Finish clears this, but nothing in the struct sets it: the code that sends the request has
    // to do so, or a second caller would send another one.
    bool IsPending = false;
    std::vector<Callback<void(const T&)>> Listeners;

    // Serves the listeners in the order they were added. With A and B waiting, if A asks again
    // from inside its callback, B still gets this result and A's new entry waits for the next
    // Finish.
    void Finish(const T& result)
    {
        // The list is moved out and the flag cleared before the first call, so a listener may
        // start a new request at once. Looping over Listeners itself would break as soon as a
        // callback added to it.
        auto listeners = std::exchange(Listeners, {});
        IsPending = false;
        for (const auto& listener : listeners)
            if (listener)
                listener(result);
    }
};

// Each signal it hears needs two things: a listener base here and a matching OnSignalFired
// overload below.
class NarrativeManager final : public INarrativeManager,
                               public IInitializable,
                               public IDisposable,
                               public ISignalListener<GameStateDidChangeSignal>,
                               public ISignalListener<GameStateDidHardResetSignal>,
                               public ISignalListener<StartNarrativeMissionSignal> {
public:
    static constexpr std::string_view THREAD_TEMPLATE_ID_PREFIX = "CONTACT_THREAD_";

    static void Describe(TypeBuilder<NarrativeManager>& type);

    void Initialize() override;
    void Dispose() override;
    void OnSignalFired(const GameStateDidChangeSignal& signal) override;
    void OnSignalFired(const GameStateDidHardResetSignal& signal) override;
    void OnSignalFired(const StartNarrativeMissionSignal& signal) override;

    ContactThreadDetailsPtr GetCachedThreadDetails(int64_t threadID) const override;
    // Returns a list of its own and leaves the caller's in its order; the entries are the
    // pointers' targets, not copies of the details.
    std::vector<ContactThreadDetailsPtr>
    GetSortedThreads(const std::vector<ContactThreadDetailsPtr>& threads) const override;
    // Hands out the thread by value, so the result stays usable after m_contactThreads is
    // replaced.
    std::optional<ContactThread> TryGetActiveContactThread(int64_t threadID) const override;
    int64_t GetThreadIDForMission(int64_t missionID) const override;
    bool CharacterHasActiveMission(Protos::Common::Character character) const override;
    bool CharacterHasActiveThread(const ContactDataDetails& contact) const override;
    void GetThreadDetails(int64_t threadID, Callback<void(const ContactThreadDetailsPtr&)> callback,
                          bool forceUpdate) override;
    void GetContactDataForCharacter(Protos::Common::Character character,
                                    Callback<void(const std::optional<ContactDataDetails>&)> callback) override;
    void GetAllContactDataDetails(Callback<void(const std::vector<ContactDataDetails>&)> callback) override;
    void MarkThreadNotificationSeen(int64_t threadID) override;
    void MarkThreadsSeen() override;
    void MarkCompletedMissionSeen(int64_t threadID) override;
    void UpdateThread(int64_t threadID, std::vector<int32_t> choices, int32_t choiceIndex,
                      Callback<void(const UpdateContactThreadResult&)> callback) override;
    // The callback may be empty: the dispatcher's EndStory passes none.
    void CompleteThread(int64_t threadID, Callback<void(const CompleteContactThreadResult&)> callback) override;
    void DismissMission(int64_t missionId, Callback<void(const DismissMissionResult&)> callback) override;
    void TurnInMission(int64_t missionId, Callback<void(const TurnInMissionResult&)> callback) override;
    void CompleteThreadsWithSameTemplateID(int64_t threadID) override;
    void OnChoicesPresented(int64_t threadID) override;
    void HasAnyNewChatThread(Callback<void(bool)> callback) override;
    void HasAnyCompletedMission(Callback<void(bool)> callback, bool includeDailyMissions) override;
    int32_t CurrentChoiceIndex() const override { return m_currentChoiceIndex; }
    void SetCurrentChoiceIndex(int32_t index) override { m_currentChoiceIndex = index; }
    bool ThreadInterrupted() const override { return m_threadInterrupted; }
    void SetThreadInterrupted(bool interrupted) override { m_threadInterrupted = interrupted; }

    bool DetailsDataIsDirty() const { return m_detailsDataIsDirty; }

private:
    using DetailsList = std::vector<ContactThreadDetailsPtr>;

    void ValidateThreads();
    void OnContactThreadsUpdated(const std::shared_ptr<const ContactThreads>& threads);
    void OnContactThreadAdded(const ContactThread& thread);
    void OnMissionsUpdated(const std::shared_ptr<const OrderedMap<int64_t, Mission>>& missions);
    void CheckActiveThreadTimes();
    void AddThread(int64_t id, const ContactThread& thread);
    // The keys and callbacks are taken by value, so an answer that comes later does not depend on
    // the caller's variables still existing.
    void UpdateThreadDetails(std::vector<int64_t> keys, Callback<void(const DetailsList&)> onGetThreadDetails,
                             Callback<void()> onFailure = {});
    std::vector<int64_t> ActiveThreadIDs() const;
    std::vector<ContactDataDetails> GetContactData(const DetailsList& details) const;
    const Mission* InventoryMission(int64_t missionID) const;
    void Cache(const ContactThreadDetailsPtr& details);
    void OnThreadSeen(int64_t threadID, const ContactThreadDetailsPtr& details);

    // Static because the answer rests on the thread alone and not on the manager's state.
    static bool IsActive(const ContactThread& thread);

    Ref<INarrativePollRunner> m_pollRunner;
    Ref<INarrativeService> m_narrativeService;
    Ref<INarrativeStoryHistoryManager> m_historyManager;
    Ref<NarrativeSettings> m_settings;
    Ref<IInventoryService> m_inventoryService;
    Ref<IInventory> m_inventory;
    Ref<SignalBus> m_signalBus;
    Ref<ContactDataFactory> m_contactDataFactory;
    Ref<ITelemetryManager> m_telemetryManager;

    ContactThreads m_contactThreads;
    OrderedMap<int64_t, ContactThreadDetailsPtr> m_cachedContactThreadDetails;
    // Starts out true, so details count as out of date before anything has been fetched.
    bool m_detailsDataIsDirty = true;
    /// Saved histories are purged only against a whole delivery of the threads, never before the first.
    bool m_hasThreadDelivery = false;
    int32_t m_currentChoiceIndex = 0;
    // The dispatcher sets this when it opens a story that already has message history, and does
    // not clear it itself.
    bool m_threadInterrupted = false;
    bool m_hasAnyNewChatThread = false;
    // Shared by those who ask for all contacts at the same time; each waits as a listener on the
    // same answer.
    DetailsRequest<std::vector<ContactDataDetails>> m_getAllContactDetailsRequest;
};

} // namespace Tavro
