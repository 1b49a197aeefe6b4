/*
 * Translates single values, lists and map entries to and from the protobuf wire format. For
 * decoding, a Reader yields tags until its current record ends, and the Read templates take the
 * value behind each tag. For encoding, the same Put templates run twice, first on a Sizer and then
 * on a Writer. The Writer takes record lengths strictly by position, so both passes must open the
 * same records in the same order.
 */
#pragma once

// The wire format, as generated code speaks it. Only the run time and generated sources include this.

#include "protocol/runtime/Message.h"

#include <google/protobuf/io/coded_stream.h>

#include <bit>

namespace Protocol::Detail {

using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;

/// How an integer travels: as int32, sint32 or fixed32, say.
enum class Encoding { Plain, ZigZag, Fixed };

template <class T>
concept Blob = std::is_same_v<T, std::string> || std::is_same_v<T, Engine::Bytes>;

// Floating-point types are fixed-width whatever encoding is asked for.
template <Encoding E, class T>
inline constexpr bool IS_FIXED = E == Encoding::Fixed || std::is_floating_point_v<T>;

template <Encoding E, class T>
constexpr uint32_t MakeTag(uint32_t number)
{
    // Strings, bytes and messages are class types and get 2, length-delimited. As field 1, a plain
    // int32_t has tag 8, a double 9, a string 10 and a float 13.
    const uint32_t wireType = std::is_class_v<T> ? 2 : !IS_FIXED<E, T> ? 0 : sizeof(T) == 8 ? 1 : 5;
    return number << 3 | wireType;
}

/// Reads records from a buffer; whatever is malformed throws DecodeError.
class Reader {
public:
    // Throws when the input is over the size limit. The bytes are not copied, so they must outlive
    // the reader.
    explicit Reader(Engine::ByteView bytes);

    /// The next tag, or 0 at the end of the current record.
    uint32_t NextTag()
    {
        if (AtEnd())
            return 0;
        // The cutoff only steers the fast path. Larger tags are still read in full, so the second
        // half of the result is ignored.
        const uint32_t tag = m_stream.ReadTagWithCutoffNoLastTag(LARGEST_TWO_BYTE_TAG).first;
        // Zero is what callers take for the end of a record, so one found in the input must not be
        // returned.
        if (tag == 0)
            Fail("a tag is zero or malformed");
        return tag;
    }

    bool AtEnd() const
    {
        // The stream knows only the end of the whole input. A fixed value or varint that overran
        // its record is noticed here, before the next tag or packed element.
        const int left = m_end - m_stream.CurrentPosition();
        if (left < 0)
            Fail("a field runs past the end of its record");
        return left == 0;
    }

    uint64_t Varint()
    {
        uint64_t value;
        if (!m_stream.ReadVarint64(&value))
            Fail("a varint is cut short or too long");
        return value;
    }

    uint32_t Fixed32();
    uint64_t Fixed64();
    void Assign(std::string& value);
    void Assign(Engine::Bytes& value);
    void Nested(const MessageType& type, void* message);
    void Nested(const MessageType& type, AnyMessage& message) { Nested(type, message.Mutable(type)); }
    void Skip(uint32_t tag);

    /// Narrows reading to the length-delimited record that follows. Returns what Leave needs.
    int Enter();
    // Only restores the limit and does not move the stream, so the record must have been read to
    // its end first.
    void Leave(int outerEnd) { m_end = outerEnd; }

private:
    // 16383, the most that two varint bytes of seven bits each can hold, which covers field
    // numbers up to 2047.
    static constexpr uint32_t LARGEST_TWO_BYTE_TAG = (1 << 14) - 1;

    [[noreturn]] static void Fail(const char* reason);
    int Length();
    Engine::ByteView Delimited();
    void SkipGroup(uint32_t startTag);
    void Descend();

    const uint8_t* m_start;
    CodedInputStream m_stream;
    int m_end; // Kept here because the stream's own limits cost two library calls for each record.
    int m_depth = 0;
};

/// The first pass of encoding: adds up the size, and lists the lengths of records in the order they begin.
/// Here and in Writer, tag 0 stands for none, as inside a packed list.
class Sizer {
public:
    explicit Sizer(std::vector<uint32_t>& lengths)
        : m_lengths(lengths)
    {
    }

    size_t Size() const { return m_size; }

    // A value of 300 under tag 8 counts one byte for the tag and two for the value.
    void Varint(uint32_t tag, uint64_t value) { m_size += TagSize(tag) + CodedOutputStream::VarintSize64(value); }
    void Fixed(uint32_t tag, uint32_t) { m_size += TagSize(tag) + 4; }
    void Fixed(uint32_t tag, uint64_t) { m_size += TagSize(tag) + 8; }
    void Raw(uint32_t tag, const void*, size_t length)
    {
        Varint(tag, length);
        m_size += length;
    }

    template <class Body>
    void Record(uint32_t tag, Body body)
    {
        // The slot is taken before the body runs, so that an outer record's length precedes those
        // of the records inside it. It is kept as an index because the body may grow the vector
        // and move its storage. An outer record holding only an inner one with three bytes of
        // content and a one-byte tag lists 5, then 3.
        const size_t slot = m_lengths.size();
        m_lengths.emplace_back();
        const size_t start = m_size;
        body();
        const size_t length = m_size - start;
        m_lengths[slot] = static_cast<uint32_t>(length);
        // The prefix can be counted only now, since its own size depends on the length.
        Varint(tag, length);
    }

    void Nested(uint32_t tag, const MessageType& type, const void* message);

private:
    static size_t TagSize(uint32_t tag) { return tag ? CodedOutputStream::VarintSize32(tag) : 0; }

    std::vector<uint32_t>& m_lengths;
    size_t m_size = 0;
};

/// The second pass: writes into a buffer of the measured size, taking the lengths that the Sizer listed.
class Writer {
public:
    // The buffer must have the size that the Sizer found, and the lengths must come from measuring
    // the same, unchanged message.
    Writer(uint8_t* buffer, const uint32_t* lengths)
        : m_next(buffer)
        , m_lengths(lengths)
    {
    }

    // Tag writes the tag, if there is one, and returns the place behind it without moving m_next.
    // The value goes there, and only then does m_next advance past both.
    void Varint(uint32_t tag, uint64_t value) { m_next = CodedOutputStream::WriteVarint64ToArray(value, Tag(tag)); }
    void Fixed(uint32_t tag, uint32_t value)
    {
        m_next = CodedOutputStream::WriteLittleEndian32ToArray(value, Tag(tag));
    }
    void Fixed(uint32_t tag, uint64_t value)
    {
        m_next = CodedOutputStream::WriteLittleEndian64ToArray(value, Tag(tag));
    }
    void Raw(uint32_t tag, const void* data, size_t length);

    template <class Body>
    void Record(uint32_t tag, Body body)
    {
        // The pointer moves on before the body runs, so that nested records take the lengths after
        // this one.
        Varint(tag, *m_lengths++);
        body();
    }

    void Nested(uint32_t tag, const MessageType& type, const void* message);

private:
    uint8_t* Tag(uint32_t tag) { return tag ? CodedOutputStream::WriteTagToArray(tag, m_next) : m_next; }

    uint8_t* m_next;
    const uint32_t* m_lengths;
};

// The unsigned integer that carries T's bits. Types narrower than four bytes get uint32_t as well.
template <class T>
using BitsOf = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;

template <Encoding E = Encoding::Plain, class T>
void Read(Reader& in, T& value)
{
    if constexpr (Message<T>) {
        in.Nested(T::TYPE, &value);
    } else if constexpr (Blob<T>) {
        in.Assign(value);
    } else if constexpr (IS_FIXED<E, T> && sizeof(T) == 8) {
        value = std::bit_cast<T>(in.Fixed64());
    } else if constexpr (IS_FIXED<E, T>) {
        value = std::bit_cast<T>(in.Fixed32());
    } else if constexpr (E == Encoding::ZigZag) {
        const auto bits = static_cast<BitsOf<T>>(in.Varint());
        // Undoes ZigZag, where the lowest bit holds the sign: 2 gives 1, and 3 gives 1 ^ -1 = -2.
        value = static_cast<T>((bits >> 1) ^ -(bits & 1));
    } else {
        // A negative int32_t arrives sign-extended to 64 bits, and the cast keeps the low half,
        // which restores it.
        value = static_cast<T>(in.Varint());
    }
}

template <Encoding E = Encoding::Plain, class T>
void ReadElement(Reader& in, std::vector<T>& list)
{
    // A vector<bool> has no real bool elements to refer to, so the value is read first and then
    // appended.
    if constexpr (std::is_same_v<T, bool>)
        list.push_back(in.Varint() != 0);
    else
        Read<E>(in, list.emplace_back());
}

template <Encoding E = Encoding::Plain, class T>
void ReadPacked(Reader& in, std::vector<T>& list)
{
    const int outerEnd = in.Enter();
    // The wire gives the byte length and not the count. Elements are appended, so a list split
    // over several packed records is joined.
    while (!in.AtEnd())
        ReadElement<E>(in, list);
    in.Leave(outerEnd);
}

template <Encoding K = Encoding::Plain, Encoding V = Encoding::Plain, template <class...> class Map, class Key,
          class Value, class... Rest>
void ReadEntry(Reader& in, Map<Key, Value, Rest...>& map)
{
    // Both start at their defaults because PutEntries leaves default keys and values out of an
    // entry.
    Key key{};
    Value value{};
    const int outerEnd = in.Enter();
    while (const uint32_t tag = in.NextTag()) {
        // The whole tag is compared, so a key or value with an unexpected wire type is skipped
        // like an unknown field.
        if (tag == MakeTag<K, Key>(1))
            Read<K>(in, key);
        else if (tag == MakeTag<V, Value>(2))
            Read<V>(in, value);
        else
            in.Skip(tag);
    }
    in.Leave(outerEnd);
    // A later entry with the same key replaces the earlier one.
    map[key] = std::move(value);
}

/// Writes a value whatever it is. `Out` is the Sizer or the Writer, so that the two cannot disagree.
template <Encoding E = Encoding::Plain, class Out, class T>
void Put(Out& out, uint32_t tag, const T& value)
{
    // An AnyMessage must hold a message here, since its type is dereferenced; PutIfSet filters out
    // empty ones. ZigZag turns -2 into 3 and 1 into 2, so small negative numbers stay short. Plain
    // sign-extends them to 64 bits, so -1 takes ten bytes.
    if constexpr (Message<T>)
        out.Nested(tag, T::TYPE, &value);
    else if constexpr (std::is_same_v<T, AnyMessage>)
        out.Nested(tag, *value.Type(), value.Address());
    else if constexpr (Blob<T>)
        out.Raw(tag, value.data(), value.size());
    else if constexpr (IS_FIXED<E, T>)
        out.Fixed(tag, std::bit_cast<BitsOf<T>>(value));
    else if constexpr (E == Encoding::ZigZag)
        out.Varint(tag, (static_cast<BitsOf<T>>(value) << 1) ^ -static_cast<BitsOf<T>>(value < 0));
    else
        out.Varint(tag, static_cast<uint64_t>(value));
}

/// Negative zero is a default, and NaN is not.
template <class T>
bool IsDefault(const T& value)
{
    // A message held by value has no absent state, so it is written even when all its fields are
    // at their defaults.
    if constexpr (Message<T>)
        return false;
    else if constexpr (std::is_same_v<T, AnyMessage>)
        return !value;
    else if constexpr (Blob<T>)
        return value.empty();
    else
        return value == T{};
}

template <Encoding E = Encoding::Plain, class Out, class T>
void PutIfSet(Out& out, uint32_t tag, const T& value)
{
    if (!IsDefault(value))
        Put<E>(out, tag, value);
}

template <Encoding E = Encoding::Plain, class Out, class T>
void PutEach(Out& out, uint32_t tag, const std::vector<T>& list)
{
    // Defaults are written too, since dropping one would shift the later elements. T is named
    // outright so that an element of a vector<bool> is passed as a bool and not as a proxy.
    for (size_t i = 0, count = list.size(); i < count; ++i)
        Put<E, Out, T>(out, tag, list[i]);
}

template <Encoding E = Encoding::Plain, class Out, class T>
void PutPacked(Out& out, uint32_t tag, const std::vector<T>& list)
{
    // An empty list writes nothing, not even a tag. The elements carry tag 0, so 1 and 300 make a
    // record of three bytes.
    if (!list.empty())
        out.Record(tag, [&] { PutEach<E>(out, 0, list); });
}

template <Encoding K = Encoding::Plain, Encoding V = Encoding::Plain, class Out, template <class...> class Map,
          class Key, class Value, class... Rest>
void PutEntries(Out& out, uint32_t tag, const Map<Key, Value, Rest...>& map)
{
    // Each entry is a record of its own, with the key as field 1 and the value as field 2. Key 0
    // with value 0 leaves an empty record, which ReadEntry turns back into the same pair.
    for (const auto& [key, value] : map) {
        out.Record(tag, [&] {
            PutIfSet<K>(out, MakeTag<K, Key>(1), key);
            PutIfSet<V>(out, MakeTag<V, Value>(2), value);
        });
    }
}

} // namespace Protocol::Detail
