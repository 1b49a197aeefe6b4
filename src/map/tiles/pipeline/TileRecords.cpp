/*
 * Formats a tile's position, origin, size, zoom and epoch as one comma-separated line, in that
 * order.
 */
#include "map/tiles/pipeline/TileRecords.h"

#include <fmt/format.h>

namespace Veltrix::Platform::Maps::Internal {

std::string InternalMapTile::ToString() const
{
    return fmt::format("{}, {}, {}, {}, {}, {}, {}, {}", TileX(), TileY(), OriginX, OriginY, OriginZ, Size, ZoomLevel(),
                       Epoch);
}

} // namespace Veltrix::Platform::Maps::Internal
