/*
 * Converts between degrees, tile units, the decoders' integer world and map space. Tile rows and
 * integer y grow southward while map space z grows northward, so the map space functions flip the
 * axis. They all do it with the same constant, which keeps tiles and positions aligned.
 */
#include "map/tiles/coordinates/Projections.h"

#include "map/tiles/coordinates/MapUtils.h"

#include <cmath>

namespace Veltrix::Platform::Maps::Internal {

using std::numbers::pi;
using Utilities::MathUtils::DegToRad;
using Utilities::MathUtils::RadToDeg;

namespace {

constexpr int32_t MAP_SPACE_LEVEL = 12;
constexpr int32_t INTEGER_WORLD_LEVEL = 30;
constexpr double RADIANS_PER_INTEGER_UNIT = 2 * pi / (1 << INTEGER_WORLD_LEVEL);
constexpr double MEAN_EARTH_RADIUS_METERS = 6371000;

double ParallelLength(double latitudeDeg)
{
    return Wgs84Datum::EQUATORIAL_CIRCUMFERENCE * std::cos(DegToRad(latitudeDeg));
}

} // namespace

double WebMercator::FromLongitude(double longitudeDeg, int32_t level)
{
    return (longitudeDeg + 180) / 360 * std::exp2(level);
}

double WebMercator::ToLongitude(double x, int32_t level)
{
    return x / std::exp2(level) * 360 - 180;
}

double WebMercator::FromLatitude(double latitudeDeg, int32_t level)
{
    const double latitude = DegToRad(latitudeDeg);
    // The equator lands in the middle, at 2048 for level 12, and about 85.05 degrees north lands
    // at 0. The input is not clamped, so latitudes beyond that fall outside the tile range.
    return std::exp2(level) * (1 - std::log(std::tan(latitude) + 1 / std::cos(latitude)) / pi) / 2;
}

double WebMercator::ToLatitude(double y, int32_t level)
{
    return RadToDeg(std::atan(std::sinh(pi - 2 * pi * y / std::exp2(level))));
}

double WebMercator::ToZoomLevel(double metersPerPixel, double latitudeDeg)
{
    return std::log(ParallelLength(latitudeDeg) / metersPerPixel) / std::numbers::ln2;
}

double WebMercator::FromZoomLevel(double level, double latitudeDeg)
{
    return ParallelLength(latitudeDeg) * std::exp2(-level);
}

int32_t WebMercator::MaxLatitudePixels(int32_t level)
{
    // The mask keeps the shift within 32 bits. Level 12 gives 4095.
    return static_cast<int32_t>((1u << (level & 31)) - 1);
}

double Mercator::FromLongitude(double longitudeDeg)
{
    return DegToRad(longitudeDeg) * Wgs84Datum::SEMI_MAJOR_AXIS_METERS;
}

double SphericalMercator::FromLatitude(double latitudeDeg)
{
    return -Wgs84Datum::SEMI_MAJOR_AXIS_METERS * std::log(std::tan((pi / 2 - DegToRad(latitudeDeg)) / 2));
}

int32_t Osm::MapCoordinates::ConvertTileToMap(int32_t zoom, int32_t tile)
{
    // Shifting as unsigned avoids signed overflow, and the 64-bit subtraction does the same for
    // extreme zooms. Tile 1 at zoom 12 shifts by 18 and becomes 262144.
    return static_cast<int32_t>(uint32_t(tile) << ((int64_t{INTEGER_WORLD_LEVEL} - zoom) & 31));
}

double Osm::MapCoordinates::ConvertMapYToLatRadians(int32_t y)
{
    // The middle of the world, y = 2^29, makes the exponent 0 and so gives latitude 0.
    return 2 * std::atan(std::exp(pi - y * RADIANS_PER_INTEGER_UNIT)) - pi / 2;
}

double Osm::MapCoordinates::TileHeightMeters(const TileCoord& coord)
{
    const auto edge = [&](int64_t row) {
        return ConvertMapYToLatRadians(ConvertTileToMap(coord.Zoom(), static_cast<int32_t>(row)));
    };
    // Rows grow southward, so the row's own edge is the northern one and the difference is
    // positive. The next row is computed in 64 bits, so adding 1 cannot overflow.
    return (edge(coord.Y()) - edge(int64_t{coord.Y()} + 1)) * MEAN_EARTH_RADIUS_METERS;
}

MapSpace::Position MapSpace::GetPosition(double latitudeDeg, double longitudeDeg, double altitude)
{
    // Subtracting from 4095 turns south-growing rows into north-growing z: the equator, at 2048,
    // gets z = 2047.
    return {WebMercator::FromLongitude(longitudeDeg, MAP_SPACE_LEVEL), altitude,
            WebMercator::MaxLatitudePixels(MAP_SPACE_LEVEL) - WebMercator::FromLatitude(latitudeDeg, MAP_SPACE_LEVEL)};
}

LatLng MapSpace::GetWorldLocation(const Position& position)
{
    return {WebMercator::ToLatitude(WebMercator::MaxLatitudePixels(MAP_SPACE_LEVEL) - position.Z, MAP_SPACE_LEVEL),
            WebMercator::ToLongitude(position.X, MAP_SPACE_LEVEL)};
}

double MapSpace::MetersToMapUnits(double meters, double latitudeDeg)
{
    // A unit covers less ground away from the equator, so the same length takes more units there.
    return meters / WebMercator::FromZoomLevel(MAP_SPACE_LEVEL, latitudeDeg);
}

double MapSpace::TileSize(int32_t zoom)
{
    // Zoom 10 gives 4 units and zoom 14 gives 0.25.
    return std::exp2(double{MAP_SPACE_LEVEL} - zoom);
}

MapSpace::Position MapSpace::TileOrigin(int32_t zoom, int32_t column, int32_t row)
{
    const double size = TileSize(zoom);
    // Adding 1 to the row selects its southern edge: row 2048 at zoom 12 starts at z = 2046.
    return {size * column, 0, WebMercator::MaxLatitudePixels(MAP_SPACE_LEVEL) - size * (row + 1.0)};
}

} // namespace Veltrix::Platform::Maps::Internal
