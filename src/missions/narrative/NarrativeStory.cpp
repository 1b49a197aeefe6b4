/*
 * Advances a thread's ink story line by line and turns a story error into a lasting failed state,
 * so callers test HasFailed after Continue instead of catching exceptions. A failed story never
 * counts as ended.
 */
#include "missions/narrative/NarrativeStory.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace Tavro {

NarrativeStory::NarrativeStory(int64_t threadId, std::shared_ptr<Ink::Story> rawStory)
    : m_threadId(threadId)
    , m_rawStory(std::move(rawStory))
{
    // Tests the member, since the parameter has already been moved from. RawStory dereferences it
    // without a check and relies on this.
    if (!m_rawStory)
        throw Engine::ArgumentError("A narrative story needs its ink story (Parameter 'rawStory')");
}

std::string NarrativeStory::Continue()
{
    std::string line;
    try {
        line = Text::TrimEnd(m_rawStory->Continue());
    } catch (const Ink::StoryError& error) {
        // As the format's reference runtime does, the story stops here; its author learns why from the log.
        LogError("The story of thread {} stops: {}", m_threadId, error.what());
        m_hasFailed = true;
        return {};
    }
    for (const std::string& warning : m_rawStory->Warnings())
        LogWarning("The story of thread {}: {}", m_threadId, warning);
    return line;
}

bool NarrativeStory::HasEnded() const
{
    // The failure test comes first because a failed story must not look finished: the dispatcher
    // completes the thread as soon as this is true.
    return !m_hasFailed && !m_rawStory->CanContinue() && m_rawStory->CurrentChoices().empty();
}

bool NarrativeStory::TryTakeAwaitAction(NarrativeStoryCommandArgument argument)
{
    // A mismatch leaves the wait as it was, so an unrelated action cannot release the story.
    if (m_awaitAction != argument)
        return false;
    m_awaitAction = NarrativeStoryCommandArgument::None;
    return true;
}

} // namespace Tavro
