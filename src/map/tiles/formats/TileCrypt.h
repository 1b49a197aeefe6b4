#pragma once

#include "engine/base/Bytes.h"
#include "map/tiles/coordinates/TileCoord.h"

#include <array>
#include <optional>

namespace Veltrix::Platform::Maps::Internal {

/// The payload cipher, the same in both directions: AES-128-CTR, keyed by a SHA-256 of the tile's place and
/// envelope header. It ties a payload to its tile; it keeps no secret and proves no origin.
class TileCrypt {
public:
    TileCrypt(const TileCoord& coord, uint16_t version, int32_t epoch, int64_t tileKey);

    Bytes Transform(ByteView input) const;
    /// The same into `output`, whose memory it reuses; the result is its first `input.size()` bytes.
    void Transform(ByteView input, Bytes& output) const;

private:
    std::array<uint8_t, 32> m_keyAndCounter{};
};

/// Reads a payload through its cipher, front to back. The payload must outlive the first read.
class TileCryptInputStream {
public:
    TileCryptInputStream(ByteView input, const TileCoord& coord, uint16_t version, int32_t epoch, int64_t tileKey);

    /// Returns how many bytes it copied: 0 at the end.
    size_t Read(std::span<uint8_t> buffer);
    size_t Position() const { return m_position; }
    void SetPosition(size_t position) { m_position = position; }

    bool CanRead() const { return true; }
    bool CanSeek() const { return false; }
    bool CanWrite() const { return false; }
    void Flush() {}
    [[noreturn]] void Seek(int64_t offset);
    [[noreturn]] void SetLength(size_t length);
    [[noreturn]] void Write(ByteView bytes);
    [[noreturn]] size_t Length() const;

private:
    ByteView m_input;
    TileCrypt m_cipher;
    std::optional<Bytes> m_plain;
    size_t m_position = 0;
};

} // namespace Veltrix::Platform::Maps::Internal
