/*
 * Decodes counted lists into two reusable buffers, one for tuples and one for varints. The counts
 * are checked against the remaining bytes before a buffer grows.
 */
#include "map/tiles/formats/TileDataInput.h"

namespace Veltrix::Platform::Maps::Internal::Osm::Parse {

std::span<const int16_t> TileDataInput::ReadTuples(size_t width)
{
    // Three tuples of width 2 take 12 bytes and give six numbers.
    const ByteView bytes = ReadTupleBytes(width);
    const size_t count = bytes.size() / 2;
    if (m_tuples.size() < count)
        m_tuples.resize(count);
    // High byte first: FF FE becomes -2.
    for (size_t i = 0; i < count; ++i)
        m_tuples[i] = static_cast<int16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
    return {m_tuples.data(), count};
}

std::span<const int64_t> TileDataInput::ReadVarInts()
{
    m_varInts.resize(ReadCount());
    for (int64_t& value : m_varInts)
        value = ReadVarInt();
    return m_varInts;
}

void TileDataInput::SkipVarInts(size_t count)
{
    for (size_t i = 0; i < count; ++i)
        ReadVarInt();
}

} // namespace Veltrix::Platform::Maps::Internal::Osm::Parse
