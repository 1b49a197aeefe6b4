/*
 * Walks a ring of tile offsets neighbour by neighbour, with a truncated distance deciding which
 * tiles belong to it.
 */
#include "map/tiles/coordinates/MapUtils.h"

#include <cmath>

namespace Veltrix::Platform::Maps::Internal::Utilities::MapUtils {

void GenerateNeighborRing(int32_t radius, std::vector<RingTileCoord>& list)
{
    if (radius < 0)
        return;

    int32_t x = radius;
    int32_t y = 0;
    // The test comes after the body, so radius 0 still yields the centre tile.
    do {
        list.push_back({x, y, radius});
        const int32_t nextX = x - TileSign(y);
        const int32_t nextY = y + TileSign(x);
        if (y != 0 && TileDist(nextX, y) == radius) {
            x = nextX;
        } else if (x != 0 && TileDist(x, nextY) == radius) {
            y = nextY;
        } else {
            // Neither single step stays on the ring, so both are taken: for radius 3, (3, 2) moves
            // on to (2, 3).
            x = nextX;
            y = nextY;
        }
    } while (x != radius || y != 0);
}

int32_t TileSign(int32_t value)
{
    return (value > 0) - (value < 0);
}

int32_t TileDist(int32_t dx, int32_t dy)
{
    // Truncation puts (3, 2), about 3.6 away, on ring 3; doubles keep large offsets from
    // overflowing.
    return static_cast<int32_t>(std::sqrt(double(dx) * dx + double(dy) * dy));
}

} // namespace Veltrix::Platform::Maps::Internal::Utilities::MapUtils
