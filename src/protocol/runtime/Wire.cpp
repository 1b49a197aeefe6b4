/*
 * Runs the encoding and decoding of whole messages. Encoding takes two passes: Measured runs the
 * type's measure function with a Sizer, which adds up the size and lists record lengths, then its
 * encode function with a Writer that consumes them. The message must not change between the
 * passes, or the lengths would no longer fit. Decoding passes one Reader down through the types'
 * decode functions, narrowing its end for each nested record.
 */
#include "protocol/runtime/Wire.h"

#include <cstring>

namespace Protocol::Detail {
namespace {

// The order gives the numbers used on the wire, 0 to 5, which Skip compares with the low three
// bits of a tag.
enum WireType : uint32_t { VARINT, FIXED64, DELIMITED, START_GROUP, END_GROUP, FIXED32 };

int CheckedSize(Engine::ByteView bytes)
{
    // Checked before the size is narrowed to the int that the stream takes.
    if (bytes.size() > MAX_INPUT_BYTES)
        throw DecodeError("Invalid message: {} bytes are more than the {} allowed", bytes.size(), MAX_INPUT_BYTES);
    return static_cast<int>(bytes.size());
}

/// A measured message, ready to be written. Only one may exist at a time on a thread.
class Measured {
public:
    explicit Measured(MessageView message)
        : m_message(message)
    {
        // The list is shared by the whole thread, so a second Measured would wipe the lengths that
        // the first still needs for WriteTo.
        s_lengths.clear();
        Sizer sizer(s_lengths);
        message.Type().measure(message.Address(), sizer);
        m_size = sizer.Size();
    }

    size_t Size() const { return m_size; }

    void WriteTo(uint8_t* buffer) const
    {
        Writer writer(buffer, s_lengths.data());
        m_message.Type().encode(m_message.Address(), writer);
    }

private:
    static inline thread_local std::vector<uint32_t> s_lengths; // Reused, so that encoding allocates only its result.

    MessageView m_message;
    size_t m_size;
};

} // namespace

Reader::Reader(Engine::ByteView bytes)
    : m_start(bytes.data())
    , m_stream(bytes.data(), CheckedSize(bytes))
    , m_end(static_cast<int>(bytes.size()))
{
}

void Reader::Fail(const char* reason)
{
    throw DecodeError("Invalid message: {}", reason);
}

uint32_t Reader::Fixed32()
{
    uint32_t value;
    if (!m_stream.ReadLittleEndian32(&value))
        Fail("the input ends inside a field");
    return value;
}

uint64_t Reader::Fixed64()
{
    uint64_t value;
    if (!m_stream.ReadLittleEndian64(&value))
        Fail("the input ends inside a field");
    return value;
}

int Reader::Length()
{
    const uint64_t length = Varint();
    // The length is compared as 64 bits, so a huge varint cannot wrap to a small or negative one.
    // With the end at 10 and the position at 8, a length of 3 fails. A negative remainder means
    // that the length itself was read past the record's end.
    const int left = m_end - m_stream.CurrentPosition();
    if (left < 0 || length > static_cast<uint64_t>(left))
        Fail("a length runs past the end of its record");
    return static_cast<int>(length);
}

Engine::ByteView Reader::Delimited()
{
    const int length = Length();
    // Taken before Skip moves the position. The view points into the input, so the Assign methods
    // copy from it.
    const uint8_t* data = m_start + m_stream.CurrentPosition();
    m_stream.Skip(length);
    return {data, static_cast<size_t>(length)};
}

void Reader::Assign(std::string& value)
{
    value = std::string(Engine::AsText(Delimited()));
}

void Reader::Assign(Engine::Bytes& value)
{
    const Engine::ByteView bytes = Delimited();
    value.assign(bytes.begin(), bytes.end());
}

int Reader::Enter()
{
    const int length = Length();
    // Length has already checked the new end against the outer one, so a record never reaches
    // beyond the one around it.
    return std::exchange(m_end, m_stream.CurrentPosition() + length);
}

void Reader::Descend()
{
    // Messages and skipped groups share this count, which bounds the recursion that hostile or
    // broken input could cause.
    if (++m_depth > MAX_NESTING)
        Fail("messages nest too deep");
}

void Reader::Nested(const MessageType& type, void* message)
{
    const int outerEnd = Enter();
    Descend();
    type.decode(message, *this);
    --m_depth;
    Leave(outerEnd);
}

void Reader::Skip(uint32_t tag)
{
    // The low three bits are the wire type, so tags 1 to 7 carry no field number.
    if (tag >> 3 == 0)
        Fail("a field has the number zero");

    switch (tag & 7) {
    case VARINT:
        Varint();
        break;
    case FIXED64:
        Fixed64();
        break;
    case DELIMITED:
        Delimited();
        break;
    case START_GROUP:
        SkipGroup(tag);
        break;
    case FIXED32:
        Fixed32();
        break;
    // Types 6 and 7 end here, and so does an END_GROUP that no group was waiting for.
    default:
        Fail("a tag has no valid wire type");
    }
}

void Reader::SkipGroup(uint32_t startTag)
{
    Descend();
    // A group ends with its own field number: field 2 starts with tag 19 and ends with 20. Inner
    // groups are consumed by Skip, so their end tags are not seen here.
    const uint32_t endTag = startTag - START_GROUP + END_GROUP;
    for (uint32_t tag = NextTag(); tag != endTag; tag = NextTag()) {
        if (tag == 0)
            Fail("a group has no end");
        Skip(tag);
    }
    --m_depth;
}

void Sizer::Nested(uint32_t tag, const MessageType& type, const void* message)
{
    Record(tag, [&] { type.measure(message, *this); });
}

void Writer::Nested(uint32_t tag, const MessageType& type, const void* message)
{
    Record(tag, [&] { type.encode(message, *this); });
}

void Writer::Raw(uint32_t tag, const void* data, size_t length)
{
    Varint(tag, length);
    // An empty value may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (length > 0)
        std::memcpy(std::exchange(m_next, m_next + length), data, length);
}

void Decode(const MessageType& type, void* message, Engine::ByteView bytes)
{
    Reader in(bytes);
    type.decode(message, in);
}

} // namespace Protocol::Detail

namespace Protocol {

size_t MessageView::CalculateSize() const
{
    return Detail::Measured(*this).Size();
}

size_t MessageView::WriteTo(std::span<uint8_t> buffer) const
{
    const Detail::Measured message(*this);
    // Checked before anything is written, so a buffer that is too small is left untouched.
    if (buffer.size() < message.Size())
        throw Engine::ArgumentError("A {} of {} bytes does not fit in {}", m_type->Name, message.Size(), buffer.size());
    message.WriteTo(buffer.data());
    return message.Size();
}

Engine::Bytes MessageView::ToBytes() const
{
    const Detail::Measured message(*this);
    Engine::Bytes bytes(message.Size());
    message.WriteTo(bytes.data());
    return bytes;
}

} // namespace Protocol
