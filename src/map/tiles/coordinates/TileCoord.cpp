/*
 * Turns a zoom level, column and row into a normalised tile and packs the three into one 64-bit
 * index. The constructor passes its input through `Convert`, so position and index agree from the
 * start, and equality, which compares indices, sees a wrapped column as the same tile. Parents are
 * built through the same constructor.
 */
#include "map/tiles/coordinates/TileCoord.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Veltrix::Platform::Maps::Internal::Osm {

namespace {

constexpr int INDEX_ZOOM_SHIFT = 58;
constexpr int INDEX_Y_SHIFT = 23;
/// Fills the bits that no field uses, so that an index stands out in a memory dump.
constexpr uint64_t INDEX_DEBUG_PATTERN = uint64_t{0xAAA} << 45;

int32_t ShiftDown(int32_t value, int32_t levels)
{
    const double scaled = std::ldexp(value, -std::clamp(levels, -64, 64));
    return static_cast<int32_t>(std::clamp<double>(scaled, INT32_MIN, INT32_MAX));
}

} // namespace

TileCoord::TileCoord(int32_t zoom, int32_t x, int32_t y)
    : m_zoom(zoom)
    , m_place(Convert(zoom, x, y))
{
}

TileCoord::Normalised TileCoord::Convert(int32_t zoom, int32_t x, int32_t y)
{
    const int64_t count = int64_t{1} << (zoom & 31);
    // At zoom 2 there are 4 columns: -1 % 4 is -1, and adding 4 gives column 3.
    const auto column = static_cast<int32_t>((x % count + count) % count);
    const auto row = static_cast<int32_t>(std::clamp<int64_t>(y, 0, count - 1));
    return {column, row, IndexFromLevelAndTileCoordinates(zoom, column, row)};
}

uint64_t TileCoord::IndexFromLevelAndTileCoordinates(int32_t zoom, int32_t x, int32_t y)
{
    return uint64_t(zoom) << INDEX_ZOOM_SHIFT | uint64_t(y) << INDEX_Y_SHIFT | uint64_t(x) | INDEX_DEBUG_PATTERN;
}

TileCoord TileCoord::ToParentBundleCoord(int32_t bundleZoomOffset) const
{
    const int64_t zoom = int64_t{m_zoom} - bundleZoomOffset;
    if (zoom < 0)
        return {0, 0, 0};
    // Column 5 taken two levels up is 1.25, cut to 1. A negative offset goes to deeper levels
    // instead.
    return {static_cast<int32_t>(zoom), ShiftDown(X(), bundleZoomOffset), ShiftDown(Y(), bundleZoomOffset)};
}

std::string TileCoord::ToString() const
{
    return fmt::format("{}, {}, {}", m_zoom, X(), Y());
}

} // namespace Veltrix::Platform::Maps::Internal::Osm
