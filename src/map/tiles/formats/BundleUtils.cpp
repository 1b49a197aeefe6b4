#include "map/tiles/formats/BundleUtils.h"

#include "map/tiles/formats/TileCrypt.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace Veltrix::Platform::Maps::Internal::BundleUtils {

namespace {

Bytes Inflate(Bytes deflated)
{
    z_stream stream{.next_in = deflated.data(), .avail_in = static_cast<uInt>(deflated.size())};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);

    Bytes plain;
    int result = Z_OK;
    while (result == Z_OK && stream.total_out <= MAX_PAYLOAD_SIZE) {
        plain.resize(std::min(2 * (plain.size() + deflated.size()) + 256, MAX_PAYLOAD_SIZE + 1));
        stream.next_out = plain.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(plain.size() - stream.total_out);
        result = inflate(&stream, Z_NO_FLUSH);
    }
    if (stream.total_out > MAX_PAYLOAD_SIZE)
        throw FormatError("corrupted tile data, payload inflates to more than {} bytes", MAX_PAYLOAD_SIZE);
    if (result != Z_STREAM_END)
        throw FormatError("corrupted tile data, {}", stream.msg ? stream.msg : "payload is cut short");
    plain.resize(stream.total_out);
    return plain;
}

} // namespace

void ReadMagic(Osm::DataInput& input)
{
    if (const auto magic = input.Read<int32_t>(); magic != MAGIC)
        throw FormatError("corrupted tile data, bad magic. {}", magic);
}

Bytes ExpandStream(const TileCoord& tileCoord, ByteView data)
{
    Osm::DataInput input(data);
    ReadMagic(input);
    if (const auto version = input.Read<uint16_t>(); version != VERSION)
        throw FormatError("unexpected tile format, wanted v3, got {}", version);
    const auto epoch = input.Read<int32_t>();
    const auto tileKey = input.Read<int64_t>();

    Bytes deflated(input.Remaining());
    TileCryptInputStream(input.ReadBytes(deflated.size()), tileCoord, VERSION, epoch, tileKey).Read(deflated);
    return Inflate(std::move(deflated));
}

} // namespace Veltrix::Platform::Maps::Internal::BundleUtils
