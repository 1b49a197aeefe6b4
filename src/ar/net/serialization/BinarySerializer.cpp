/*
 * Writes and reads a compact binary format of variable-length integers, counted strings and raw
 * bytes. A process-wide registry, guarded by a mutex, admits one serializer or deserializer per
 * stream from construction to destruction. Each object also has its own length budget, which
 * string writes and all byte reads draw on before they touch the data.
 */
#include "ar/net/serialization/BinarySerializer.h"

#include "engine/base/Error.h"
#include "engine/base/ProcessWide.h"

#include <mutex>
#include <unordered_set>

namespace Veltrix::Ormek::Serialization {

namespace {

// Five groups of seven bits make 35, the fewest that cover 32 bits.
constexpr int VARINT_MAX_BYTES = 5;

struct OpenStreams {
    std::mutex lock;
    std::unordered_set<const void*> streams;
};

Engine::ProcessWide<OpenStreams> s_openStreams;

} // namespace

void ArrayLengthLimiter::Reserve(uint64_t count)
{
    // Testing count first keeps the subtraction from wrapping. With a limit of 10 and 7 reserved,
    // 3 more passes and 4 more throws.
    if (count > m_limit || m_reserved > m_limit - count)
        throw Engine::InvalidOperationError(
            "The requested amount will pass the limit length reserved for this serialization operation.");
    m_reserved += count;
}

BinarySerializerOrDeserializer::BinarySerializerOrDeserializer(const void* stream)
    : m_stream(stream)
{
    if (!stream)
        throw Engine::ArgumentError("stream");
    const std::lock_guard guard(s_openStreams->lock);
    // A throw here leaves the first owner's entry in place, because the destructor does not run
    // for an object whose constructor failed.
    if (!s_openStreams->streams.insert(stream).second)
        throw Engine::InvalidOperationError("There's another BinarySerializer or BinaryDeserializer for this "
                                            "stream.\nUse it instead or dispose it before creating a new one.");
}

BinarySerializerOrDeserializer::~BinarySerializerOrDeserializer()
{
    const std::lock_guard guard(s_openStreams->lock);
    s_openStreams->streams.erase(m_stream);
}

// The key is the address of the buffer object, not of its bytes, so it stays the same when
// appending reallocates them.
BinarySerializer::BinarySerializer(Engine::Bytes& stream)
    : BinarySerializerOrDeserializer(&stream)
    , m_stream(stream)
{
}

void BinarySerializer::WriteCompressedUInt32(uint32_t value)
{
    while (value >= 0x80) {
        // The cast keeps the low eight bits, and the OR sets the top one to say that more groups
        // follow.
        m_stream.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    m_stream.push_back(static_cast<uint8_t>(value));
}

void BinarySerializer::WriteCompressedInt32(int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    // The arithmetic shift gives all ones for a negative value and zero otherwise, so -2 becomes 3
    // and 2 becomes 4.
    WriteCompressedUInt32((bits << 1) ^ static_cast<uint32_t>(value >> 31));
}

void BinarySerializer::WriteString(std::string_view text)
{
    Limiter().Reserve(text.size());
    WriteCompressedUInt32(static_cast<uint32_t>(text.size()));
    m_stream.insert(m_stream.end(), text.begin(), text.end());
}

void BinarySerializer::WriteBytes(Engine::ByteView bytes)
{
    // Writes no count and reserves nothing; a caller that needs either does it first, as
    // WriteString does.
    m_stream.insert(m_stream.end(), bytes.begin(), bytes.end());
}

// An empty view may have a null data pointer, which the base rejects, so the address of this
// object's own member serves as a unique key instead.
BinaryDeserializer::BinaryDeserializer(Engine::ByteView stream)
    : BinarySerializerOrDeserializer(stream.data() ? stream.data() : reinterpret_cast<const uint8_t*>(&m_stream))
    , m_stream(stream)
{
}

uint32_t BinaryDeserializer::ReadCompressedUInt32()
{
    uint32_t value = 0;
    for (int index = 0; index < VARINT_MAX_BYTES; ++index) {
        if (m_position >= m_stream.size())
            throw Engine::FormatError("The stream ended inside a number");
        const uint8_t byte = m_stream[m_position++];
        value |= static_cast<uint32_t>(byte & 0x7F) << (7 * index);
        if (!(byte & 0x80))
            return value;
    }
    throw Engine::FormatError("A number of more than 32 bits");
}

int32_t BinaryDeserializer::ReadCompressedInt32()
{
    const uint32_t bits = ReadCompressedUInt32();
    // The second operand negates the lowest bit, giving zero or all ones: 3 becomes 1 with every
    // bit inverted, which is -2.
    return static_cast<int32_t>((bits >> 1) ^ (~(bits & 1) + 1));
}

std::string BinaryDeserializer::ReadString()
{
    const Engine::Bytes bytes = ReadBytes(ReadCompressedUInt32());
    return std::string(Engine::AsText(bytes));
}

Engine::Bytes BinaryDeserializer::ReadBytes(uint64_t count)
{
    Limiter().Reserve(count);
    // m_position never passes the size, so the subtraction cannot wrap. On failure the position is
    // unchanged, but the budget has already been charged.
    if (count > m_stream.size() - m_position)
        throw Engine::FormatError("The stream holds {} bytes where {} were announced", m_stream.size() - m_position,
                                  count);
    const auto begin = m_stream.begin() + static_cast<ptrdiff_t>(m_position);
    m_position += count;
    return {begin, begin + static_cast<ptrdiff_t>(count)};
}

} // namespace Veltrix::Ormek::Serialization
