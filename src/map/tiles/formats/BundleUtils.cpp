/*
 * Opens an envelope in one pass: the header is read, the rest is deciphered into
 * `buffers.deflated`, and Inflate unpacks that into `buffers.plain`. The key is derived from the
 * caller's coordinates and the header, so bytes made for another tile reach Inflate as noise. Both
 * buffers may be longer than their content, which is why sizes travel separately from them.
 */
#include "map/tiles/formats/BundleUtils.h"

#include "map/tiles/formats/TileCrypt.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace Veltrix::Platform::Maps::Internal::BundleUtils {

namespace {

constexpr size_t FIRST_GUESS = 4;

/// Inflates into `plain`, which grows as needed, and returns how many bytes it wrote.
size_t Inflate(ByteView deflated, Bytes& plain)
{
    // Negative window bits select raw DEFLATE, without a zlib header or checksum.
    z_stream stream{.next_in = const_cast<uint8_t*>(deflated.data()), .avail_in = static_cast<uInt>(deflated.size())};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);

    // Tiles shrink some four times; a larger buffer from an earlier payload serves as it is.
    if (plain.size() < FIRST_GUESS * deflated.size() + 256)
        plain.resize(std::min(FIRST_GUESS * deflated.size() + 256, MAX_PAYLOAD_SIZE + 1));
    int result = Z_OK;
    for (;;) {
        // Recomputed on each round, because a resize may have moved the buffer.
        stream.next_out = plain.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(plain.size() - stream.total_out);
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK || stream.total_out > MAX_PAYLOAD_SIZE)
            break;
        if (stream.avail_out == 0)
            plain.resize(std::min(2 * plain.size(), MAX_PAYLOAD_SIZE + 1));
    }
    if (stream.total_out > MAX_PAYLOAD_SIZE)
        throw FormatError("corrupted tile data, payload inflates to more than {} bytes", MAX_PAYLOAD_SIZE);
    // Input that ends early makes inflate stop without progress and without a message, hence the
    // fallback text.
    if (result != Z_STREAM_END)
        throw FormatError("corrupted tile data, {}", stream.msg ? stream.msg : "payload is cut short");
    return stream.total_out;
}

} // namespace

void ReadMagic(Osm::DataInput& input)
{
    if (const auto magic = input.Read<int32_t>(); magic != MAGIC)
        throw FormatError("corrupted tile data, bad magic. {}", magic);
}

Bytes ExpandStream(const TileCoord& tileCoord, ByteView data)
{
    ExpandBuffers buffers;
    const size_t size = ExpandStream(tileCoord, data, buffers).size();
    // The buffer is usually larger than the payload, so it is cut to the size of the view.
    buffers.plain.resize(size);
    return std::move(buffers.plain);
}

ByteView ExpandStream(const TileCoord& tileCoord, ByteView data, ExpandBuffers& buffers)
{
    Osm::DataInput input(data);
    ReadMagic(input);
    if (const auto version = input.Read<uint16_t>(); version != VERSION)
        throw FormatError("unexpected tile format, wanted v3, got {}", version);
    const auto epoch = input.Read<int32_t>();
    const auto tileKey = input.Read<int64_t>();

    const ByteView sealed = input.ReadBytes(input.Remaining());
    TileCrypt(tileCoord, VERSION, epoch, tileKey).Transform(sealed, buffers.deflated);
    // Only the first `sealed.size()` bytes belong to this envelope; a reused buffer may hold older
    // bytes behind them.
    const size_t size = Inflate({buffers.deflated.data(), sealed.size()}, buffers.plain);
    return {buffers.plain.data(), size};
}

} // namespace Veltrix::Platform::Maps::Internal::BundleUtils
