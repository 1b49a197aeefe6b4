/*
 * Parses the input as a story history, writes it as JSON, parses that and aborts unless the two
 * histories match. Input that is refused with a FormatError, or that yields no history, ends the
 * run quietly. The second parse stands outside the try, so text the writer produced must be
 * readable.
 */
#include "engine/base/Error.h"
#include "engine/reflect/Fields.h"
#include "missions/narrative/NarrativeStoryHistoryManager.h"

#include <cstdlib>

using Tavro::NarrativeStoryHistoryData;
using Tavro::NarrativeStoryHistoryDataStore;

namespace {

bool SameMessages(const NarrativeStoryHistoryData& a, const NarrativeStoryHistoryData& b)
{
    if (a.ThreadMessages.size() != b.ThreadMessages.size())
        return false;
    // The sizes are already equal, so finding each thread of a in b also rules out extra threads
    // in b.
    for (const auto& [thread, messages] : a.ThreadMessages) {
        const auto* others = b.ThreadMessages.TryGet(thread);
        if (!others || others->size() != messages.size())
            return false;
        // Messages are held through pointers, so both sides are dereferenced to compare contents,
        // not addresses.
        for (size_t i = 0; i < messages.size(); ++i)
            if (!(*messages[i] == *(*others)[i]))
                return false;
    }
    return a.StoryStates == b.StoryStates && a.ThreadChoices == b.ThreadChoices;
}

} // namespace

// The input is the story history file. What reads in writes out and reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::shared_ptr<NarrativeStoryHistoryData> history;
    try {
        history = NarrativeStoryHistoryDataStore::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Engine::FormatError&) {
        return 0;
    }
    if (!history)
        return 0;
    const auto again = NarrativeStoryHistoryDataStore::Parse(Engine::ToJson(history));
    if (!again || !SameMessages(*history, *again))
        std::abort();
    return 0;
}
