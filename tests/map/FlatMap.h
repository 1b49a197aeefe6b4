#pragma once

#include "map/api/space/IMapManager.h"

#include <utility>

namespace Tavro {

/// Map space one world unit to the metre, and a degree of longitude or latitude to a unit east or north. It keeps the
/// last centre and seen ground asked for.
struct FlatMap final : IMapManager {
    bool IsInitialized() const override { return isInitialized; }
    Vector3 WorldSpaceOffset() const override { return {}; }
    Vector3D MapSpaceOffset() const override { return {}; }
    float MetersToWorldUnits() const override { return 1; }
    Vector3 GeoToWorldPosition(double latitude, double longitude) const override
    {
        return {static_cast<float>(longitude), 0, static_cast<float>(latitude)};
    }
    Vector3 GeoToWorldPosition(LatLng location) const override { return GeoToWorldPosition(location, 0); }
    Vector3 GeoToWorldPosition(LatLng location, float altitude) const override
    {
        return GeoToWorldPosition(location.Latitude, location.Longitude).WithY(altitude);
    }
    LatLng WorldToGeoPosition(Vector3) const override { return {}; }
    void SetMapCenter(Vector3 worldPosition) override { center = worldPosition; }
    void SetMapCenter(LatLng) override {}
    void SetSeenGround(Vector3 foot, Vector3 top) override { seen = {foot, top}; }

    Vector3 center{-1, -1, -1};
    std::pair<Vector3, Vector3> seen;
    bool isInitialized = true;
};

} // namespace Tavro
