/*
 * Holds narrative stories and their dispatchers in two maps keyed by contact thread ID, and offers
 * calls to start, pause and end a story and to commit a choice in it. Besides those direct calls
 * it reacts to signals about thread updates, collected mission rewards and downloaded base asset
 * bundles. Loading and starting run as tasks that report through callbacks, and a flag records
 * whether the environment is ready.
 */
#pragma once

#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "engine/routine/Task.h"
#include "missions/MissionResults.h"
#include "missions/narrative/INarrativeStoryManager.h"
#include "missions/narrative/NarrativeStoryDispatcher.h"
#include "signals/AssetSignals.h"

#include <deque>
#include <vector>

namespace Tavro {

class INarrativeInkLoader;

class NarrativeStoryManager final : public INarrativeStoryManager,
                                    public ITickable,
                                    public IDisposable,
                                    public ISignalListener<ContactThreadDidUpdateSignal>,
                                    public ISignalListener<MissionDidFinishCollectingRewardsSignal>,
                                    public ISignalListener<BaseAssetBundlesDidDownloadSignal> {
public:
    static void Describe(TypeBuilder<NarrativeStoryManager>& type);

    std::shared_ptr<NarrativeStory> TryGetStory(int64_t threadID) const override;
    using INarrativeStoryManager::StartStory;
    // Overriding one StartStory would hide the interface's other overloads from callers that hold
    // this class; the using line above keeps them visible.
    void StartStory(const ContactThreadDetailsPtr& details, Callback<> onPrepared) override;
    void CommitChoice(const ContactThreadDetailsPtr& details, int32_t choiceIndex,
                      Callback<void(const UpdateContactThreadResult&)> callback) override;
    void PauseStory(int64_t threadID) override;
    void ForceEndStory(int64_t threadID) override;

    void Tick() override;
    // Lowers the readiness flag and nothing more: the maps and the queue keep their contents.
    void Dispose() override { m_environmentIsReady = false; }
    void OnSignalFired(const ContactThreadDidUpdateSignal& signal) override;
    void OnSignalFired(const MissionDidFinishCollectingRewardsSignal& signal) override;
    void OnSignalFired(const BaseAssetBundlesDidDownloadSignal& signal) override;

    /// Replays the server's recorded choices through the script to regenerate every message.
    void RecacheStoryHistory(NarrativeStory& story, const ContactThreadDetails& details);
    // Takes its collaborators as arguments, so a history can be rebuilt without a manager
    // instance.
    static void RecacheStoryHistory(NarrativeStory& story, const ContactThreadDetails& details,
                                    INarrativeStoryHistoryManager& history, INarrativeStoryMessageComposer& composer);
    Ref<NarrativeStoryDispatcher> TryGetDispatcher(int64_t threadID) const;

private:
    // Both tasks take their arguments by value, because a task can outlive the call that began it
    // and a reference could dangle by then.
    Task<> TryLoadStoryForThreadAsync(ContactThreadDetailsPtr details, Callback<> onComplete);
    Task<> StartStoryAsync(ContactThreadDetailsPtr details, Callback<> onPrepared);
    void FlushQueuedStoryThreads();

    Ref<INarrativeInkLoader> m_inkLoader;
    Ref<INarrativeStoryHistoryManager> m_historyManager;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<INarrativeStoryMessageComposer> m_composer;
    Ref<NarrativeStoryDispatcher::Pool> m_dispatcherPool;

    // Ownership is shared, so a caller of TryGetStory can keep a story alive after its entry here
    // has gone.
    OrderedMap<int64_t, std::shared_ptr<NarrativeStory>> m_stories;
    OrderedMap<int64_t, Ref<NarrativeStoryDispatcher>> m_storyDispatchers;
    /// The frame's copy of the dispatchers, kept between frames for its room.
    std::vector<Ref<NarrativeStoryDispatcher>> m_ticking;
    std::deque<ContactThreadDetailsPtr> m_queuedThreadUpdates;
    bool m_environmentIsReady = false;
};

} // namespace Tavro
