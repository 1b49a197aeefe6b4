#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"

#include <concepts>
#include <string>

namespace Veltrix::Platform::Maps::Internal::Osm {

/// Tile bytes ended in the middle of a value.
struct EndOfStreamError : FormatError {
    using FormatError::FormatError;
};

/// Reads big-endian numbers, varints and strings from bytes that it does not own, and never past their end.
class DataInput {
public:
    explicit DataInput(ByteView bytes)
        : m_next(bytes.data())
        , m_end(bytes.data() + bytes.size())
    {
    }

    size_t Remaining() const { return static_cast<size_t>(m_end - m_next); }

    ByteView ReadBytes(uint64_t count)
    {
        if (count > Remaining())
            ThrowEndOfStream();
        m_next += count;
        return {m_next - count, m_next};
    }

    uint8_t ReadByte()
    {
        if (m_next == m_end)
            ThrowEndOfStream();
        return *m_next++;
    }

    template <std::integral T>
    T Read()
    {
        uint64_t value = 0;
        for (const uint8_t byte : ReadBytes(sizeof(T)))
            value = value << 8 | byte;
        return static_cast<T>(value);
    }

    /// Ends after ten bytes, whatever the last one says.
    int64_t ReadVarInt()
    {
        if (Remaining() >= MAX_VARINT_BYTES) [[likely]] { // Then no byte needs a check of its own.
            uint64_t value = 0;
            for (int shift = 0; shift < 64; shift += 7) {
                const uint8_t byte = *m_next++;
                value |= uint64_t{byte & 0x7Fu} << shift;
                if (byte < 0x80)
                    break;
            }
            return static_cast<int64_t>(value);
        }
        uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t byte = ReadByte();
            value |= uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80)
                break;
        }
        return static_cast<int64_t>(value);
    }

    int32_t ReadVarInt32() { return static_cast<int32_t>(ReadVarInt()); }
    std::string_view ReadString() { return AsText(ReadBytes(Read<uint16_t>())); }

    /// Reads the length of a list, and refuses one that the bytes left cannot hold.
    size_t ReadCount(size_t leastBytesEach = 1)
    {
        const int64_t count = ReadVarInt();
        if (static_cast<uint64_t>(count) > Remaining() / leastBytesEach)
            ThrowBadCount(count);
        return static_cast<size_t>(count);
    }

private:
    static constexpr size_t MAX_VARINT_BYTES = 10;

    [[noreturn]] static void ThrowEndOfStream();
    [[noreturn]] void ThrowBadCount(int64_t count) const;

    const uint8_t* m_next;
    const uint8_t* m_end;
};

} // namespace Veltrix::Platform::Maps::Internal::Osm
