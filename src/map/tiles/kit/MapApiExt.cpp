/*
 * Converts between latitude and longitude and map-space positions through the view manager, with
 * the overloads for the kit's own LatLng copying the two angles and forwarding to the
 * platform-typed ones.
 */
#include "map/tiles/kit/MapApiExt.h"

namespace VeltrixLabs::Maps::Client {

using PlatformMaps::IMapViewManager;

Vector3D MapApiExt::GetPosition(const IMapViewManager& views, PlatformMaps::LatLng latLng, double altitude)
{
    Vector3D position;
    views.GetPosition(latLng.Latitude, latLng.Longitude, altitude, position.x, position.y, position.z);
    return position;
}

Vector3D MapApiExt::GetPosition(const IMapViewManager& views, LatLng latLng, double altitude)
{
    return GetPosition(views, PlatformMaps::LatLng{latLng.Latitude, latLng.Longitude}, altitude);
}

LatLng MapApiExt::GetWorldLocation(const IMapViewManager& views, Vector3D pos)
{
    const PlatformMaps::LatLng location = GetWorldLocationPlatform(views, pos);
    return {location.Latitude, location.Longitude};
}

PlatformMaps::LatLng MapApiExt::GetWorldLocationPlatform(const IMapViewManager& views, Vector3D pos)
{
    PlatformMaps::LatLng location;
    // The manager also reports an altitude, which is dropped here.
    double altitude = 0;
    views.GetWorldLocation(pos.x, pos.y, pos.z, location.Latitude, location.Longitude, altitude);
    return location;
}

float MapApiExt::MetersToMapUnits(const IMapViewManager& views, float meters)
{
    // The result is a share of the main view's radius, scaled down by 64: with a radius of 6400 m,
    // 6400 m gives 1 / 64 = 0.015625. A zero radius has no usable result.
    return meters / float(views.GetView(views.MainViewId()).MapAreaRadiusM()) / LEVEL17_TO_12_SCALE_FACTOR;
}

PlatformMaps::LatLng ViewPointExt::ToLatLng(const PlatformMaps::ViewPoint& view)
{
    return {view.LatitudeDeg(), view.LongitudeDeg()};
}

} // namespace VeltrixLabs::Maps::Client
