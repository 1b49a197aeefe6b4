#pragma once

#include <malloc.h>

#include <string>
#include <vector>

// What the sandbox's own records of a run hold on the heap, so that a measure of the client's heap can leave them out.

namespace Sandbox::HeapBlocks {

/// What the allocator counts for a block that it gave: what the block can hold and its header.
inline size_t Of(const void* block)
{
    constexpr size_t BLOCK_HEADER = sizeof(size_t);
    return block ? malloc_usable_size(const_cast<void*>(block)) + BLOCK_HEADER : 0;
}

/// The line's own block; a short line lies within the string itself.
inline size_t OfLine(const std::string& line)
{
    const bool isOwnBlock =
        line.data() < reinterpret_cast<const char*>(&line) || line.data() >= reinterpret_cast<const char*>(&line + 1);
    return isOwnBlock ? Of(line.data()) : 0;
}

/// The vector's block and each line's own.
inline size_t OfLines(const std::vector<std::string>& lines)
{
    size_t bytes = Of(lines.data());
    for (const std::string& line : lines)
        bytes += OfLine(line);
    return bytes;
}

} // namespace Sandbox::HeapBlocks
