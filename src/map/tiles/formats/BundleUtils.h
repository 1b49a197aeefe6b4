#pragma once

#include "map/tiles/coordinates/TileCoord.h"
#include "map/tiles/formats/DataInput.h"

/// The envelope around every blob of tile data: a header, then an enciphered raw DEFLATE stream.
namespace Veltrix::Platform::Maps::Internal::BundleUtils {

constexpr int32_t MAGIC = 0x44524154;
constexpr uint16_t VERSION = 9;
/// Far above any real bundle, and far below what a few hostile kilobytes could inflate to.
constexpr size_t MAX_PAYLOAD_SIZE = 16 << 20;

/// Returns the plain payload. `tileCoord` is the tile or bundle that the envelope was made for.
Bytes ExpandStream(const TileCoord& tileCoord, ByteView data);

/// Memory that opening envelopes reuses. Sizes only grow, so that a warm buffer is neither zeroed nor faulted in.
struct ExpandBuffers {
    Bytes deflated;
    Bytes plain;
};

/// The same, into the buffers: the payload lies in `buffers.plain` until they are used again.
ByteView ExpandStream(const TileCoord& tileCoord, ByteView data, ExpandBuffers& buffers);

/// Envelopes and vector tiles begin with the same four bytes.
void ReadMagic(Osm::DataInput& input);

} // namespace Veltrix::Platform::Maps::Internal::BundleUtils
