#pragma once

#include "map/tiles/coordinates/TileCoord.h"
#include "map/tiles/coordinates/ViewPoint.h"

#include <numbers>

namespace Veltrix::Platform::Maps::Internal {

namespace Wgs84Datum {
constexpr double SEMI_MAJOR_AXIS_METERS = 6378137;
constexpr double SEMI_MINOR_AXIS_METERS = 6356752.3142;
constexpr double EQUATORIAL_CIRCUMFERENCE = 2 * std::numbers::pi * SEMI_MAJOR_AXIS_METERS;
} // namespace Wgs84Datum

/// Degrees to and from tile units: one unit is one tile of the given level.
namespace WebMercator {
double FromLongitude(double longitudeDeg, int32_t level);
double ToLongitude(double x, int32_t level);
double FromLatitude(double latitudeDeg, int32_t level);
double ToLatitude(double y, int32_t level);
/// The fractional level whose tiles are that many metres wide at the latitude.
double ToZoomLevel(double metersPerPixel, double latitudeDeg);
/// The ground width of one tile, in metres.
double FromZoomLevel(double level, double latitudeDeg);
int32_t MaxLatitudePixels(int32_t level);
} // namespace WebMercator

/// Degrees to metres on the projected sphere.
namespace Mercator {
double FromLongitude(double longitudeDeg);
}

namespace SphericalMercator {
using Mercator::FromLongitude;
double FromLatitude(double latitudeDeg);
} // namespace SphericalMercator

/// The integer world of the decoders, 2^30 units wide.
namespace Osm::MapCoordinates {
int32_t ConvertTileToMap(int32_t zoom, int32_t tile);
double ConvertMapYToLatRadians(int32_t y);
/// The tile's extent from north to south.
double TileHeightMeters(const TileCoord& coord);

inline float MetersToTilePercent(double tileHeightMeters, int32_t meters)
{
    return static_cast<float>(meters / tileHeightMeters);
}
} // namespace Osm::MapCoordinates

/// Where tiles and the game are placed: one unit is a tile of level 12; x is east, y up, z north.
namespace MapSpace {

struct Position {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

Position GetPosition(double latitudeDeg, double longitudeDeg, double altitude);
/// The altitude is the position's `Y`.
LatLng GetWorldLocation(const Position& position);
double MetersToMapUnits(double meters, double latitudeDeg);
double TileSize(int32_t zoom);
/// The south-west corner. The column is not wrapped, so a tile across the date line stays next to the view.
Position TileOrigin(int32_t zoom, int32_t column, int32_t row);

} // namespace MapSpace

} // namespace Veltrix::Platform::Maps::Internal
