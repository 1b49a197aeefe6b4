#pragma once

#include "core/storage/PersistentDataStoreBehavior.h"
#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "missions/api/narrative/INarrativeStoryHistoryManager.h"

namespace Tavro {

/// The whole of "NarrativeHistory.json".
struct NarrativeStoryHistoryData {
    static void Describe(TypeBuilder<NarrativeStoryHistoryData>& type);

    /// New maps; the lists inside are shared with this record.
    NarrativeStoryHistoryData DeepClone() const { return *this; }

    /// Every message handed to the chat, in order, the player's and the command carriers too.
    OrderedMap<int64_t, std::vector<NarrativeStoryMessagePtr>> ThreadMessages;
    /// The ink story's state as the runtime's JSON.
    OrderedMap<int64_t, std::string> StoryStates;
    /// The server's choices that the local history was built from or last confirmed.
    OrderedMap<int64_t, std::vector<int32_t>> ThreadChoices;
    /// Commands queued with their lines and not run yet, so that a closing or a restart loses none.
    OrderedMap<int64_t, std::vector<NarrativeStoryCommand>> UnrunCommands;
};

/// Keeps the story history in the persistent data folder. A file that cannot be read is set aside with a warning
/// and the history starts empty, so that each chat is rebuilt from the server's choices.
class NarrativeStoryHistoryDataStore final : public PersistentDataStoreBehavior<NarrativeStoryHistoryData> {
public:
    static constexpr std::string_view FILENAME = "NarrativeHistory.json";

    static void Describe(TypeBuilder<NarrativeStoryHistoryDataStore>& type);
    std::string_view Filename() const override { return FILENAME; }

    /// Reads the file as the store does; throws FormatError on a damaged one.
    static std::shared_ptr<NarrativeStoryHistoryData> Parse(std::string_view text);

protected:
    void OnAwake() override;
};

class NarrativeStoryHistoryManager final : public INarrativeStoryHistoryManager,
                                           public IInitializable,
                                           public IDisposable {
public:
    static void Describe(TypeBuilder<NarrativeStoryHistoryManager>& type);

    void Initialize() override;
    void Dispose() override;

    std::vector<int64_t> CachedThreadIDs() const override;
    const std::vector<NarrativeStoryMessagePtr>* TryGetMessages(int64_t threadID) const override;
    bool HasMessageHistory(int64_t threadID) const override;
    void StoreMessage(int64_t threadID, NarrativeStoryMessagePtr message) override;
    void ClearMessageHistory(int64_t threadID) override;
    const std::string* TryGetStoryState(int64_t threadID) const override;
    void SaveStoryState(int64_t threadID, std::string stateJson) override;
    const std::vector<int32_t>* TryGetThreadChoices(int64_t threadID) const override;
    void SaveThreadChoices(int64_t threadID, const std::vector<int32_t>& choices, bool additive) override;
    void KeepUnrunCommand(int64_t threadID, const NarrativeStoryCommand& command) override;
    void MarkCommandRun(int64_t threadID) override;
    std::vector<NarrativeStoryCommand> TakeUnrunCommands(int64_t threadID) override;
    void BeginDeferredWrites() override { ++m_deferredWrites; }
    void EndDeferredWrites() override;

private:
    NarrativeStoryHistoryData& Data() const;
    void Write();
    void OnDataUpdated(std::shared_ptr<NarrativeStoryHistoryData>) {}

    Ref<NarrativeStoryHistoryDataStore> m_dataStore;
    int m_deferredWrites = 0;
    bool m_hasDeferredChanges = false;
};

} // namespace Tavro
