#pragma once

#include "engine/object/Callback.h"
#include "missions/api/narrative/NarrativeResults.h"

#include <memory>

namespace Tavro {

class NarrativeStory;

/// Runs the threads' ink stories: loads each from its bundle, restores it from the history, and plays it into
/// the chat that shows it.
class INarrativeStoryManager : public virtual Object {
public:
    virtual std::shared_ptr<NarrativeStory> TryGetStory(int64_t threadID) const = 0;
    /// A chat or the tutorial shows the thread. `onPrepared` runs once the story is loaded and its history restored or
    /// rebuilt, before its first new line is played, so that the chat shows the history first; also when no story is
    /// found.
    virtual void StartStory(const ContactThreadDetailsPtr& details, Callback<> onPrepared) = 0;
    void StartStory(const ContactThreadDetailsPtr& details) { StartStory(details, {}); }
    /// The story moves on once the server accepted the choice; the callback also hears a refusal.
    virtual void CommitChoice(const ContactThreadDetailsPtr& details, int32_t choiceIndex,
                              Callback<void(const UpdateContactThreadResult&)> callback) = 0;
    /// The chat closed; the story is kept for the next opening.
    virtual void PauseStory(int64_t threadID) = 0;
    virtual void ForceEndStory(int64_t threadID) = 0;
};

} // namespace Tavro
