/*
 * Turns the room's frames and their payloads into little-endian bytes and back. Encode writes a
 * length and one record; TakeFrames cuts whole records from the front of a receive buffer and
 * hands each to DecodeInto. The functions for floats, matrices and screens do the same for
 * payloads. Writer and Reader hold the byte order for both directions, so a change to a field's
 * order or width must be made on the encoding and the decoding side together. Nothing is kept
 * between calls except in the caller's own buffers.
 */
#include "sandbox/device/ar/RoomWire.h"

#include <bit>
#include <cstring>

namespace Sandbox::RoomWire {

namespace {

// The length counts the record alone, without these four bytes.
constexpr size_t LENGTH_BYTES = 4;
constexpr size_t GUID_BYTES = 16;
/// A record's fixed part: kind, peer, host, tag, transport, clock and the three counts.
constexpr size_t RECORD_HEADER_BYTES = 1 + 2 * GUID_BYTES + 4 + 1 + 8 + 2 + 2 + 4;
constexpr size_t MATRIX_FLOATS = 16;
constexpr int MAX_SCREEN_SIDE = 4096;

/// Appends to bytes that it does not own, so that a caller can keep their room from one frame to the next.
class Writer {
public:
    explicit Writer(Bytes& bytes)
        : m_bytes(bytes)
    {
    }
    // Lowest byte first, whatever the machine's own order: a uint32_t of 258 becomes 2, 1, 0, 0. A
    // signed value passes through uint64_t, so its two's complement bits survive.
    template <class T>
    void Number(T value)
    {
        for (size_t index = 0; index < sizeof(T); ++index)
            m_bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * index)));
    }
    void Id(const Guid& id) { m_bytes.insert(m_bytes.end(), id.bytes.begin(), id.bytes.end()); }
    void Raw(ByteView bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }

private:
    // The bytes must outlive the writer.
    Bytes& m_bytes;
};

// Walks over bytes that it does not own. Number and Id report missing bytes by returning false.
// Raw returns an empty view, which a count of 0 does as well, so its callers ask IsShort to tell
// the two apart.
class Reader {
public:
    explicit Reader(ByteView bytes)
        : m_bytes(bytes)
    {
    }
    template <class T>
    bool Number(T& value)
    {
        // The position never passes the end, so this subtraction cannot wrap. Comparing position
        // plus size instead could overflow for a large count in Raw. On failure the value and the
        // position stay as they were.
        if (m_bytes.size() - m_position < sizeof(T))
            return false;
        uint64_t result = 0;
        for (size_t index = 0; index < sizeof(T); ++index)
            result |= uint64_t{m_bytes[m_position + index]} << (8 * index);
        m_position += sizeof(T);
        // The cast back to T restores the sign of a negative clock.
        value = static_cast<T>(result);
        return true;
    }
    bool Id(Guid& id)
    {
        const ByteView bytes = Raw(GUID_BYTES);
        if (bytes.size() != GUID_BYTES)
            return false;
        std::memcpy(id.bytes.data(), bytes.data(), GUID_BYTES);
        return true;
    }
    /// Empty, and the reader spent, when fewer bytes are left.
    ByteView Raw(size_t count)
    {
        if (m_bytes.size() - m_position < count) {
            m_position = m_bytes.size();
            m_isShort = true;
            return {};
        }
        const ByteView taken = m_bytes.subspan(m_position, count);
        m_position += count;
        return taken;
    }
    bool IsShort() const { return m_isShort; }
    bool IsAtEnd() const { return m_position == m_bytes.size(); }

private:
    ByteView m_bytes;
    size_t m_position = 0;
    bool m_isShort = false;
};

// Relies on Join being the lowest kind, SessionResult the highest, and no gaps between: 0 and 13
// are refused. A kind added after SessionResult needs a new upper bound here.
bool IsKnown(uint8_t kind)
{
    return kind >= static_cast<uint8_t>(Kind::Join) && kind <= static_cast<uint8_t>(Kind::SessionResult);
}

} // namespace

// Clearing keeps the capacity, so a caller that passes the same bytes each time stops allocating
// once they have grown enough.
void Encode(const Frame& frame, Bytes& bytes)
{
    bytes.clear();
    bytes.reserve(LENGTH_BYTES + RECORD_HEADER_BYTES + frame.peers.size() * GUID_BYTES + frame.session.size()
                  + frame.payload.size());
    Writer writer(bytes);
    // Holds the place of the length, which is filled in at the end when the record's size is
    // known.
    writer.Number(uint32_t{0});
    writer.Number(static_cast<uint8_t>(frame.kind));
    writer.Id(frame.peer);
    writer.Id(frame.host);
    writer.Number(frame.tag);
    writer.Number(frame.transport);
    writer.Number(frame.clock);
    // Each count goes before its contents, as the decoder needs it to know how much to read.
    writer.Number(static_cast<uint16_t>(frame.peers.size()));
    for (const Guid& peer : frame.peers)
        writer.Id(peer);
    writer.Number(static_cast<uint16_t>(frame.session.size()));
    writer.Raw(AsBytes(frame.session));
    writer.Number(static_cast<uint32_t>(frame.payload.size()));
    writer.Raw(frame.payload);
    // A frame with no peers, a session name of 4 bytes and no payload has a record of 54 + 4 = 58
    // bytes; the length says 58 and the whole takes 62.
    const auto length = static_cast<uint32_t>(bytes.size() - LENGTH_BYTES);
    for (size_t index = 0; index < LENGTH_BYTES; ++index)
        bytes[index] = static_cast<uint8_t>(length >> (8 * index));
}

Bytes Encode(const Frame& frame)
{
    Bytes bytes;
    Encode(frame, bytes);
    return bytes;
}

namespace {

/// Into the frame's own room: its lists and payload keep what they had reserved.
bool DecodeInto(ByteView record, Frame& frame)
{
    Reader reader(record);
    uint8_t kind = 0;
    uint16_t peerCount = 0;
    // The chain reads in the order that Encode writes and stops at the first field that fails. A
    // failure here or further down can leave the frame partly overwritten, so callers must not use
    // it then.
    if (!reader.Number(kind) || !IsKnown(kind) || !reader.Id(frame.peer) || !reader.Id(frame.host)
        || !reader.Number(frame.tag) || !reader.Number(frame.transport) || !reader.Number(frame.clock)
        || !reader.Number(peerCount))
        return false;
    frame.kind = static_cast<Kind>(kind);
    // The count comes from the wire before its bytes are checked, but its 16 bits limit the list
    // to 65,535 identifiers, about 1 MiB.
    frame.peers.resize(peerCount);
    for (Guid& peer : frame.peers) {
        if (!reader.Id(peer))
            return false;
    }
    uint16_t sessionLength = 0;
    if (!reader.Number(sessionLength))
        return false;
    frame.session.assign(AsText(reader.Raw(sessionLength)));
    uint32_t payloadLength = 0;
    // A session cut short reads as an empty text, so IsShort has to be asked before going on.
    if (reader.IsShort() || !reader.Number(payloadLength))
        return false;
    const ByteView payload = reader.Raw(payloadLength);
    // The record must end exactly with the payload: bytes left over are refused just as missing
    // ones are.
    if (reader.IsShort() || !reader.IsAtEnd())
        return false;
    frame.payload.assign(payload.begin(), payload.end());
    return true;
}

} // namespace

std::optional<Frame> Decode(ByteView record)
{
    Frame frame;
    if (!DecodeInto(record, frame))
        return std::nullopt;
    return frame;
}

// On success the buffer keeps just the bytes of an unfinished frame. On failure it is not
// shortened, and taken counts the good frames before the bad one.
bool TakeFrames(Bytes& buffer, std::vector<Frame>& kept, size_t& taken)
{
    taken = 0;
    size_t position = 0;
    while (buffer.size() - position >= LENGTH_BYTES) {
        uint32_t length = 0;
        for (size_t index = 0; index < LENGTH_BYTES; ++index)
            length |= uint32_t{buffer[position + index]} << (8 * index);
        // Checked before waiting for the rest, so an oversized frame is refused from its first
        // four bytes and the buffer is not filled up for it.
        if (length > MAX_RECORD_BYTES)
            return false;
        // The record has not fully arrived. It stays with its length in the buffer for the next
        // call, after more bytes were appended.
        if (buffer.size() - position - LENGTH_BYTES < length)
            break;
        // Grows the list only when every kept frame is in use; otherwise an older frame is decoded
        // over.
        if (taken == kept.size())
            kept.emplace_back();
        if (!DecodeInto(ByteView(buffer).subspan(position + LENGTH_BYTES, length), kept[taken]))
            return false;
        ++taken;
        position += LENGTH_BYTES + length;
    }
    // Erases once for all frames, which saves moving the remainder after each. With two frames of
    // 62 bytes in a buffer of 130, position is 124 and 6 bytes stay.
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(position));
    return true;
}

bool TakeFrames(Bytes& buffer, std::vector<Frame>& into)
{
    std::vector<Frame> taken;
    size_t count = 0;
    const bool isSound = TakeFrames(buffer, taken, count);
    // Frames read before a malformed one are still appended, even though the result is then false.
    std::ranges::move(taken.begin(), taken.begin() + static_cast<ptrdiff_t>(count), std::back_inserter(into));
    return isSound;
}

Bytes EncodeFloats(std::span<const float> values)
{
    Bytes bytes;
    bytes.reserve(values.size() * sizeof(float));
    Writer writer(bytes);
    // The float's bits are sent as an integer, so the value comes back exactly: 1.0 is 0x3F800000
    // and travels as 00 00 80 3F.
    for (const float value : values)
        writer.Number(std::bit_cast<uint32_t>(value));
    return bytes;
}

std::optional<std::vector<float>> DecodeFloats(ByteView bytes, size_t count)
{
    // With count 0, 24 bytes give 6 floats and no bytes give an empty list; 10 bytes are refused.
    // With count 16 exactly 64 bytes pass.
    if (bytes.size() % sizeof(float) != 0 || (count != 0 && bytes.size() != count * sizeof(float)))
        return std::nullopt;
    Reader reader(bytes);
    std::vector<float> values(bytes.size() / sizeof(float));
    for (float& value : values) {
        uint32_t bits = 0;
        // The result needs no check, since the size test above guarantees four bytes for each
        // value.
        reader.Number(bits);
        value = std::bit_cast<float>(bits);
    }
    return values;
}

void EncodeMatrix(const Matrix4& matrix, Bytes& bytes)
{
    bytes.clear();
    bytes.reserve(MATRIX_FLOATS * sizeof(float));
    Writer writer(bytes);
    // Column by column, so floats 12 to 14 are the x, y and z of the fourth column. DecodeMatrix
    // depends on this order.
    for (const Vector4& column : matrix.columns) {
        for (const float value : {column.x, column.y, column.z, column.w})
            writer.Number(std::bit_cast<uint32_t>(value));
    }
}

Bytes EncodeMatrix(const Matrix4& matrix)
{
    Bytes bytes;
    EncodeMatrix(matrix, bytes);
    return bytes;
}

std::optional<Matrix4> DecodeMatrix(ByteView bytes)
{
    const std::optional<std::vector<float>> values = DecodeFloats(bytes, MATRIX_FLOATS);
    if (!values)
        return std::nullopt;
    Matrix4 matrix;
    for (size_t column = 0; column < 4; ++column)
        matrix.columns[column] = {(*values)[column * 4], (*values)[column * 4 + 1], (*values)[column * 4 + 2],
                                  (*values)[column * 4 + 3]};
    return matrix;
}

// The pose takes 64 bytes, the size in metres 8, width and height 2 each, and then comes the
// luminance, one byte for each pixel.
Bytes EncodeScreen(const ScreenPicture& screen)
{
    Bytes bytes;
    Writer writer(bytes);
    writer.Raw(EncodeMatrix(screen.pose));
    writer.Raw(EncodeFloats(std::array{screen.size.x, screen.size.y}));
    writer.Number(static_cast<uint16_t>(screen.width));
    writer.Number(static_cast<uint16_t>(screen.height));
    writer.Raw(screen.luminance);
    return bytes;
}

std::optional<ScreenPicture> DecodeScreen(ByteView bytes)
{
    // (16 + 2) * 4 + 2 * 2 = 76 bytes. The size test that follows makes the fixed subspans below
    // valid.
    constexpr size_t HEADER = (MATRIX_FLOATS + 2) * sizeof(float) + 2 * sizeof(uint16_t);
    if (bytes.size() < HEADER)
        return std::nullopt;
    ScreenPicture screen;
    const std::optional<Matrix4> pose = DecodeMatrix(bytes.first(MATRIX_FLOATS * sizeof(float)));
    const std::optional<std::vector<float>> size =
        DecodeFloats(bytes.subspan(MATRIX_FLOATS * sizeof(float), 2 * sizeof(float)), 2);
    // Starts at byte 72, where width and height lie.
    Reader reader(bytes.subspan(HEADER - 2 * sizeof(uint16_t)));
    uint16_t width = 0;
    uint16_t height = 0;
    reader.Number(width);
    reader.Number(height);
    // The luminance must fill the picture exactly: 640 by 480 needs 307,200 bytes, 307,276 with
    // the header. Writing !(size > 0) also refuses NaN, for which size <= 0 would be false.
    if (!pose || !size || width == 0 || height == 0 || width > MAX_SCREEN_SIDE || height > MAX_SCREEN_SIDE
        || bytes.size() - HEADER != size_t{width} * height || !((*size)[0] > 0) || !((*size)[1] > 0))
        return std::nullopt;
    screen.pose = *pose;
    screen.size = {(*size)[0], (*size)[1]};
    screen.width = width;
    screen.height = height;
    screen.luminance.assign(bytes.begin() + static_cast<ptrdiff_t>(HEADER), bytes.end());
    return screen;
}

} // namespace Sandbox::RoomWire
