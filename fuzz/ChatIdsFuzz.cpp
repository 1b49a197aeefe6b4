#include "social/chat/ChatMessageService.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using Tavro::VeltrixChat::ChatMessageService;

// Message ids as the chat server may push them, in any order and of any size: each gap that a room would query lies
// wholly between the newest id shown and the one that arrived, ends just before the one that arrived, holds at least
// one id and no more than a channel can count, and no step overflows.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int64_t lastShown = 0;
    for (size_t at = 0; at + sizeof(int64_t) <= size; at += sizeof(int64_t)) {
        int64_t arrived = 0;
        std::memcpy(&arrived, data + at, sizeof(arrived));
        if (arrived <= lastShown)
            continue; // Shown already: the room drops it.
        if (const auto missed = ChatMessageService::MissedRange(lastShown, arrived - 1)) {
            if (missed->start <= lastShown || missed->start > missed->last || missed->last != arrived - 1
                || missed->last - missed->start >= INT32_MAX)
                std::abort();
        }
        lastShown = arrived;
    }
    return 0;
}
