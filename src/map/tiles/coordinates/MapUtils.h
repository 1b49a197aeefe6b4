#pragma once

#include "engine/math/Vector.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace Veltrix::Platform::Maps::Internal {

/// An offset in columns and rows from a centre tile, and the ring that it lies on.
struct RingTileCoord {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t D = 0;

    bool operator==(const RingTileCoord&) const = default;
};

} // namespace Veltrix::Platform::Maps::Internal

namespace Veltrix::Platform::Maps::Internal::Utilities {

namespace MapUtils {

/// Appends the offsets whose `TileDist` is `radius`, clockwise from the east.
void GenerateNeighborRing(int32_t radius, std::vector<RingTileCoord>& list);
int32_t TileSign(int32_t value);
int32_t TileDist(int32_t dx, int32_t dy);

/// Tile data has z up; the platform has y up.
inline Vector3 ToPlatformCoordinateSystem(float x, float y, float z)
{
    return {x, z, y};
}

inline std::array<double, 3> ToPlatformCoordinateSystem(double x, double y, double z)
{
    return {x, z, y};
}

} // namespace MapUtils

namespace MathUtils {

constexpr double DegToRad(double degrees)
{
    return degrees * 0.017453292519943295;
}
constexpr double RadToDeg(double radians)
{
    return radians * 57.29577951308232;
}
/// Unlike `std::clamp`, takes an empty range: then `max` wins.
constexpr double Clamp(double value, double min, double max)
{
    return std::min(std::max(value, min), max);
}

} // namespace MathUtils

namespace FlagUtil {

constexpr bool IsFlagSet(int32_t value, int32_t flag)
{
    return (value & flag) == flag;
}

} // namespace FlagUtil

} // namespace Veltrix::Platform::Maps::Internal::Utilities
