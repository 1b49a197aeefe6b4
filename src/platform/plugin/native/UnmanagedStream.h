#pragma once

#include "engine/base/Bytes.h"
#include "platform/plugin/Quarnix.h"
#include "protocol/runtime/AnyMessage.h"

#include <memory>

namespace Veltrix::Quarnix {

/// A stream over one fixed block, whose address is handed to the native side. What would leave the block throws
/// OutOfRangeError and changes nothing.
class UnmanagedStream {
public:
    enum class Origin { Begin, Current, End };

    explicit UnmanagedStream(int64_t capacity);

    const uint8_t* GetBuffer() const { return m_block.get(); }
    int64_t Length() const { return m_length; }
    void SetLength(int64_t length);
    int64_t Position() const { return m_position; }
    void SetPosition(int64_t position) { Seek(position, Origin::Begin); }
    int64_t Seek(int64_t offset, Origin origin);

    void Write(ByteView bytes);
    /// Encodes straight into the block.
    void Write(Protocol::MessageView message, int64_t encodedSize);
    int64_t Read(std::span<uint8_t> buffer);

private:
    std::span<uint8_t> Claim(int64_t count);

    int64_t m_capacity;
    std::unique_ptr<uint8_t[]> m_block;
    int64_t m_position = 0;
    int64_t m_length = 0;
};

} // namespace Veltrix::Quarnix
