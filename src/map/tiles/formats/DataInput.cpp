/*
 * Throws for the inline reads of the header. Both functions leave by exception, so a read never
 * goes on past a failed check.
 */
#include "map/tiles/formats/DataInput.h"

namespace Veltrix::Platform::Maps::Internal::Osm {

void DataInput::ThrowEndOfStream()
{
    throw EndOfStreamError("Unable to read beyond the end of the tile data");
}

void DataInput::ThrowBadCount(int64_t count) const
{
    throw FormatError("A list of {} cannot fit in the {} bytes of tile data left", count, Remaining());
}

} // namespace Veltrix::Platform::Maps::Internal::Osm
