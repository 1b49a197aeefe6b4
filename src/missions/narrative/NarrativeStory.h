#pragma once

#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "missions/ink/Story.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tavro {

/// A contact thread's ink story with what it waits for: the story manager keeps one for each thread it has loaded.
class NarrativeStory : public std::enable_shared_from_this<NarrativeStory> {
public:
    NarrativeStory(int64_t threadId, std::shared_ptr<Ink::Story> rawStory);

    int64_t ThreadID() const { return m_threadId; }
    Ink::Story& RawStory() const { return *m_rawStory; }

    /// The next line, without its trailing white space. The runtime's warnings are logged; an error of the story
    /// is logged too, stops it for good and gives an empty line.
    std::string Continue();
    /// The story stopped on an error of its own, and neither ended nor goes on.
    bool HasFailed() const { return m_hasFailed; }
    /// The story can neither continue nor offers a choice, and did not stop on an error.
    bool HasEnded() const;

    void SetAwaitAction(NarrativeStoryCommandArgument argument) { m_awaitAction = argument; }
    bool HasAwaitAction(NarrativeStoryCommandArgument argument) const { return m_awaitAction == argument; }
    /// Stops waiting when this is the awaited action.
    bool TryTakeAwaitAction(NarrativeStoryCommandArgument argument);
    bool IsAwaitingAction() const { return m_awaitAction != NarrativeStoryCommandArgument::None; }
    NarrativeStoryCommandArgument AwaitAction() const { return m_awaitAction; }

    /// From now on its messages are shown without typing pauses; it is never undone.
    void SkipTyping() { m_skipTyping = true; }
    bool ShouldSkipTyping() const { return m_skipTyping; }

private:
    int64_t m_threadId;
    std::shared_ptr<Ink::Story> m_rawStory;
    NarrativeStoryCommandArgument m_awaitAction = NarrativeStoryCommandArgument::None;
    bool m_skipTyping = false;
    bool m_hasFailed = false;
};

/// One of the options a story offers, as the chat hands it on.
struct NarrativeStoryChoice {
    Ink::StoryChoice RawChoice;
};

/// The story waits for the player to take one of these.
struct ChatDidProvideChoicesSignal {
    int64_t ThreadID = 0;
    std::vector<NarrativeStoryChoice> Choices;
};

} // namespace Tavro
