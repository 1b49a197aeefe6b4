#pragma once

#include "engine/base/Bytes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Veltrix::Ormek::Serialization {

/// The budget of element counts that one serialization may reserve, against a malicious length.
class ArrayLengthLimiter {
public:
    static constexpr uint64_t DEFAULT_LIMIT = 10'000'000;

    explicit ArrayLengthLimiter(uint64_t limit = DEFAULT_LIMIT)
        : m_limit(limit)
    {
    }

    /// Throws when the new count would pass the limit; the amount reserved is then unchanged.
    void Reserve(uint64_t count);

private:
    uint64_t m_limit;
    uint64_t m_reserved = 0;
};

/// What serializers and deserializers share: at most one of either is open on a given stream, process-wide.
class BinarySerializerOrDeserializer {
public:
    BinarySerializerOrDeserializer(const BinarySerializerOrDeserializer&) = delete;
    BinarySerializerOrDeserializer& operator=(const BinarySerializerOrDeserializer&) = delete;

    ArrayLengthLimiter& Limiter() { return m_limiter; }

protected:
    explicit BinarySerializerOrDeserializer(const void* stream);
    ~BinarySerializerOrDeserializer();

private:
    const void* m_stream;
    ArrayLengthLimiter m_limiter;
};

/// Appends values to a growing byte buffer.
class BinarySerializer final : public BinarySerializerOrDeserializer {
public:
    explicit BinarySerializer(Engine::Bytes& stream);

    Engine::Bytes& Stream() { return m_stream; }

    /// Base 128, lowest group first: 0 is 00, 300 is AC 02.
    void WriteCompressedUInt32(uint32_t value);
    /// Zigzag, then as above: -1 is 01, 1 is 02.
    void WriteCompressedInt32(int32_t value);
    /// The UTF-8 byte count, then the bytes; the empty string is one 00.
    void WriteString(std::string_view text);
    void WriteBytes(Engine::ByteView bytes);

private:
    Engine::Bytes& m_stream;
};

/// Reads values from a byte view; a read past its end throws a FormatError.
class BinaryDeserializer final : public BinarySerializerOrDeserializer {
public:
    explicit BinaryDeserializer(Engine::ByteView stream);

    uint32_t ReadCompressedUInt32();
    int32_t ReadCompressedInt32();
    std::string ReadString();
    /// Exactly that many bytes, counted against the budget.
    Engine::Bytes ReadBytes(uint64_t count);
    /// What is left unread.
    Engine::ByteView Rest() const { return m_stream.subspan(m_position); }

private:
    Engine::ByteView m_stream;
    size_t m_position = 0;
};

} // namespace Veltrix::Ormek::Serialization
