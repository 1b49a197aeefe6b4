/*
 * Appends values to one byte buffer in the order of the calls. The writers return the object so
 * that calls chain, and Take moves the finished bytes out.
 */
#pragma once

#include "engine/base/Bytes.h"

#include <concepts>

namespace Sandbox::Tiles {

/// Writes the primitives of binary tiles: big-endian numbers, varints and counted strings.
class DataOutput {
public:
    // The argument's type sets the width, so callers cast first: a uint16_t takes two bytes.
    template <std::integral T>
    DataOutput& Number(T value)
    {
        for (int shift = 8 * (sizeof(T) - 1); shift >= 0; shift -= 8)
            m_bytes.push_back(static_cast<uint8_t>(value >> shift));
        return *this;
    }

    DataOutput& Byte(uint8_t value) { return Number(value); }

    DataOutput& VarInt(uint64_t value)
    {
        // The low seven bits go first, and a set top bit says that more follow: 300 becomes 0xAC
        // 0x02.
        for (; value >= 0x80; value >>= 7)
            Byte(static_cast<uint8_t>(value | 0x80));
        return Byte(static_cast<uint8_t>(value));
    }

    DataOutput& Run(ByteView bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }

    DataOutput& String(std::string_view text) { return Number(static_cast<uint16_t>(text.size())).Run(AsBytes(text)); }
    Bytes Take() { return std::move(m_bytes); }

private:
    Bytes m_bytes;
};

} // namespace Sandbox::Tiles
