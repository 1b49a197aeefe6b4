#include "missions/narrative/NarrativeStoryCommandManager.h"

#include <cstdlib>

using Tavro::NarrativeStoryCommandManager;

namespace {

bool IsWord(const std::string& word)
{
    if (word.empty())
        return false;
    for (const char c : word)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

} // namespace

// The input is one line of a story.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (const auto command = NarrativeStoryCommandManager::FindCommandPattern(line)) {
        // A command's words are words, and the line holds the pattern they make.
        if (!IsWord(command->first) || !IsWord(command->second))
            std::abort();
        if (line.find("[!" + command->first + ":" + command->second + "]") == std::string_view::npos)
            std::abort();
    }
    if (const auto status = NarrativeStoryCommandManager::TryGetStatusMessage(line)) {
        if (status->size() + 2 > line.size() || line.find(*status) == std::string_view::npos)
            std::abort();
    }
    return 0;
}
