/*
 * Holds a view's centre and two radii and prints them as text; the values are stored as given,
 * with no range check or wrapping.
 */
#include "map/tiles/coordinates/ViewPoint.h"

#include <fmt/format.h>

namespace Veltrix::Platform::Maps {

ViewPoint::ViewPoint(double longitudeDeg, double latitudeDeg, double mapAreaRadiusM, double gameAreaRadiusM)
    : m_longitudeDeg(longitudeDeg)
    , m_latitudeDeg(latitudeDeg)
    , m_mapAreaRadiusM(mapAreaRadiusM)
    , m_gameAreaRadiusM(gameAreaRadiusM)
{
}

// Picks the centre's fields by name, since `LatLng` holds latitude first and the other constructor
// takes longitude first.
ViewPoint::ViewPoint(LatLng centre, double mapAreaRadiusM, double gameAreaRadiusM)
    : ViewPoint(centre.Longitude, centre.Latitude, mapAreaRadiusM, gameAreaRadiusM)
{
}

std::string ViewPoint::ToString() const
{
    return fmt::format(" lon: {} lat: {} map area radius: {} game area radius: {}", m_longitudeDeg, m_latitudeDeg,
                       m_mapAreaRadiusM, m_gameAreaRadiusM);
}

} // namespace Veltrix::Platform::Maps
