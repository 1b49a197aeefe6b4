/*
 * Treats the Earth as a sphere and works with angles at its centre: a distance is such an angle
 * times the radius. GetDistance finds the angle between two places, and GetOffsetLocation goes the
 * other way, from an angle to a place. Degrees are converted on entry and on return.
 */
#include "core/api/util/GeoMath.h"

#include "map/tiles/coordinates/MapUtils.h"

#include <algorithm>
#include <numbers>

namespace Tavro::GeoMath {

namespace {

using Veltrix::Platform::Maps::Internal::Utilities::MathUtils::DegToRad;
using Veltrix::Platform::Maps::Internal::Utilities::MathUtils::RadToDeg;

double Haversine(double radians)
{
    const double sine = std::sin(radians / 2);
    return sine * sine;
}

} // namespace

Length GetDistance(double lat1, double lon1, double lat2, double lon2)
{
    const double from = DegToRad(lat1);
    const double to = DegToRad(lat2);
    // From 0, 0 to 1, 0 only the first term counts, and the result is about 111.3 km.
    const double sum = Haversine(to - from) + std::cos(from) * std::cos(to) * Haversine(DegToRad(lon2 - lon1));
    const double h = std::min(sum, 1.0); // Rounding can pass 1 at the antipode.
    // A sum above 1 would make the second root NaN.
    return Length(2 * std::atan2(std::sqrt(h), std::sqrt(1 - h)) * EarthRadius.Meters());
}

Length GetDistance(LatLng location1, LatLng location2)
{
    return GetDistance(location1.Latitude, location1.Longitude, location2.Latitude, location2.Longitude);
}

LatLng GetOffsetLocation(LatLng location, Length distance, double angle)
{
    using std::numbers::pi;
    // The units cancel, leaving radians: 6378.137 km gives 1.
    const double arc = distance.Kilometers() / EarthRadius.Kilometers();
    const double from = DegToRad(location.Latitude);
    const double to = std::asin(std::sin(from) * std::cos(arc) + std::cos(from) * std::sin(arc) * std::cos(angle));
    const double westward =
        std::atan2(std::sin(angle) * std::sin(arc) * std::cos(from), std::cos(arc) - std::sin(from) * std::sin(to));
    // Longitude grows eastward, so the westward turn is subtracted.
    const double longitude = std::fmod(DegToRad(location.Longitude) - westward + pi, 2 * pi) - pi;
    return {RadToDeg(to), RadToDeg(longitude)};
}

} // namespace Tavro::GeoMath
