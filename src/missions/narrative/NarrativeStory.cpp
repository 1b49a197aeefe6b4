#include "missions/narrative/NarrativeStory.h"

namespace Tavro {

NarrativeStory::NarrativeStory(int64_t threadId, std::shared_ptr<Ink::Story> rawStory)
    : m_threadId(threadId)
    , m_rawStory(std::move(rawStory))
{
    if (!m_rawStory)
        throw Engine::ArgumentError("A narrative story needs its ink story (Parameter 'rawStory')");
}

bool NarrativeStory::HasEnded() const
{
    return !m_rawStory->CanContinue() && m_rawStory->CurrentChoices().empty();
}

bool NarrativeStory::TryTakeAwaitAction(NarrativeStoryCommandArgument argument)
{
    if (m_awaitAction != argument)
        return false;
    m_awaitAction = NarrativeStoryCommandArgument::None;
    return true;
}

} // namespace Tavro
