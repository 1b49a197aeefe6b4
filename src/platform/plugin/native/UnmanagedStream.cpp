/*
 * Reads and writes within one block that never moves, keeping the length within the capacity. Both
 * Write methods reserve their room through Claim, which checks before it moves anything.
 */
#include "platform/plugin/native/UnmanagedStream.h"

#include <algorithm>

namespace Veltrix::Quarnix {

namespace {

int64_t Within(int64_t value, int64_t limit)
{
    if (value < 0 || value > limit)
        throw OutOfRangeError("Invalid position");
    return value;
}

} // namespace

UnmanagedStream::UnmanagedStream(int64_t capacity)
    : m_capacity(Within(capacity, INT32_MAX))
    , m_block(std::make_unique<uint8_t[]>(static_cast<size_t>(capacity)))
{
}

void UnmanagedStream::SetLength(int64_t length)
{
    m_length = Within(length, m_capacity);
}

int64_t UnmanagedStream::Seek(int64_t offset, Origin origin)
{
    const int64_t start = origin == Origin::Begin ? 0 : origin == Origin::Current ? m_position : m_length;
    // Capping the offset prevents overflow yet still fails the check. With capacity 10, length 4
    // and position 2, a huge offset from Current becomes 2 + 11 = 13, which is beyond 4.
    return m_position = Within(start + std::min(offset, m_capacity + 1), m_length);
}

void UnmanagedStream::Write(ByteView bytes)
{
    std::ranges::copy(bytes, Claim(std::ssize(bytes)).begin());
}

void UnmanagedStream::Write(Protocol::MessageView message, int64_t encodedSize)
{
    message.WriteTo(Claim(encodedSize));
}

int64_t UnmanagedStream::Read(std::span<uint8_t> buffer)
{
    // SetLength may leave the position past the end: with length 4 and position 6, the -2 becomes
    // 0 bytes.
    const int64_t count = std::clamp<int64_t>(m_length - m_position, 0, std::ssize(buffer));
    std::copy_n(m_block.get() + m_position, count, buffer.begin());
    m_position += count;
    return count;
}

std::span<uint8_t> UnmanagedStream::Claim(int64_t count)
{
    const std::span claimed(m_block.get() + m_position, static_cast<size_t>(Within(count, m_capacity - m_position)));
    m_position += count;
    m_length = std::max(m_length, m_position);
    return claimed;
}

} // namespace Veltrix::Quarnix
