#pragma once

#include "missions/api/narrative/NarrativeStoryMessage.h"

#include <string>
#include <vector>

namespace Tavro {

/// What each story chat has shown, where its ink story stands, and the server's choices that the two were built
/// from. Kept on the device and written after every change.
class INarrativeStoryHistoryManager : public virtual Object {
public:
    /// The threads with a saved story state.
    virtual std::vector<int64_t> CachedThreadIDs() const = 0;
    /// The stored list itself; null when the thread has none.
    virtual const std::vector<NarrativeStoryMessagePtr>* TryGetMessages(int64_t threadID) const = 0;
    /// Also true for a thread whose list is empty.
    virtual bool HasMessageHistory(int64_t threadID) const = 0;
    virtual void StoreMessage(int64_t threadID, NarrativeStoryMessagePtr message) = 0;
    /// Forgets the thread's messages, state, choices and kept commands.
    virtual void ClearMessageHistory(int64_t threadID) = 0;
    virtual const std::string* TryGetStoryState(int64_t threadID) const = 0;
    virtual void SaveStoryState(int64_t threadID, std::string stateJson) = 0;
    virtual const std::vector<int32_t>* TryGetThreadChoices(int64_t threadID) const = 0;
    /// Appends to the thread's choices when `additive`, else replaces them.
    virtual void SaveThreadChoices(int64_t threadID, const std::vector<int32_t>& choices, bool additive) = 0;

    /// A command that the chat has queued; it stays kept until it has run, across closings and restarts.
    virtual void KeepUnrunCommand(int64_t threadID, const NarrativeStoryCommand& command) = 0;
    /// The oldest kept command of the thread has run.
    virtual void MarkCommandRun(int64_t threadID) = 0;
    /// Hands over and forgets the thread's kept commands, oldest first.
    virtual std::vector<NarrativeStoryCommand> TakeUnrunCommands(int64_t threadID) = 0;

    /// Changes made until the matching end are written once, at the end; these nest.
    virtual void BeginDeferredWrites() = 0;
    virtual void EndDeferredWrites() = 0;
};

/// Writes the history once for a run of changes, such as a rebuild of a whole chat.
class DeferredHistoryWrites {
public:
    explicit DeferredHistoryWrites(INarrativeStoryHistoryManager& history)
        : m_history(history)
    {
        m_history.BeginDeferredWrites();
    }
    DeferredHistoryWrites(const DeferredHistoryWrites&) = delete;
    ~DeferredHistoryWrites() { m_history.EndDeferredWrites(); }

private:
    INarrativeStoryHistoryManager& m_history;
};

} // namespace Tavro
