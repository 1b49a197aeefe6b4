#pragma once

#include "engine/base/Namespaces.h"

#include <string>

namespace Veltrix::Platform::Maps {

/// A place on Earth, in degrees. The game uses the map kit's type of the same name.
struct LatLng {
    double Latitude = 0;
    double Longitude = 0;

    bool operator==(const LatLng&) const = default;
};

/// One map view: its centre, and how far around it tiles are wanted.
class ViewPoint {
public:
    ViewPoint() = default;
    /// Longitude first, unlike `LatLng`.
    ViewPoint(double longitudeDeg, double latitudeDeg, double mapAreaRadiusM, double gameAreaRadiusM);
    ViewPoint(LatLng centre, double mapAreaRadiusM, double gameAreaRadiusM);

    double LongitudeDeg() const { return m_longitudeDeg; }
    double LatitudeDeg() const { return m_latitudeDeg; }
    double MapAreaRadiusM() const { return m_mapAreaRadiusM; }
    double GameAreaRadiusM() const { return m_gameAreaRadiusM; }

    std::string ToString() const;

private:
    double m_longitudeDeg = 0;
    double m_latitudeDeg = 0;
    double m_mapAreaRadiusM = 0;
    double m_gameAreaRadiusM = 0;
};

} // namespace Veltrix::Platform::Maps
