#pragma once

#include "core/api/util/Length.h"
#include "map/tiles/kit/LatLng.h"

namespace Tavro::GeoMath {

using VeltrixLabs::Client::LatLng;

inline constexpr Length EarthRadius = Length::FromKilometers(6378.137);

/// Along the great circle. Arguments are in degrees.
Length GetDistance(double lat1, double lon1, double lat2, double lon2);
Length GetDistance(LatLng location1, LatLng location2);
/// The angle is in radians, from north towards the west.
LatLng GetOffsetLocation(LatLng location, Length distance, double angle);

inline bool IsLocationEqualTo(LatLng a, LatLng b)
{
    return a == b;
}

} // namespace Tavro::GeoMath
