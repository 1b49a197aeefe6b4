#pragma once

#include "map/tiles/kit/Vector3D.h"
#include "map/tiles/pipeline/IMapViewManager.h"

namespace VeltrixLabs::Maps::Client {

namespace PlatformMaps = Veltrix::Platform::Maps;
using VeltrixLabs::Client::LatLng;
using VeltrixLabs::Client::Vector3D;

/// The view manager's conversions, in the kit's value types.
namespace MapApiExt {

constexpr float LEVEL17_TO_12_SCALE_FACTOR = 64;

Vector3D GetPosition(const PlatformMaps::IMapViewManager& views, PlatformMaps::LatLng latLng, double altitude);
Vector3D GetPosition(const PlatformMaps::IMapViewManager& views, LatLng latLng, double altitude);
LatLng GetWorldLocation(const PlatformMaps::IMapViewManager& views, Vector3D pos);
PlatformMaps::LatLng GetWorldLocationPlatform(const PlatformMaps::IMapViewManager& views, Vector3D pos);
/// Relative to the main view's radius: not the same as the manager's own conversion.
float MetersToMapUnits(const PlatformMaps::IMapViewManager& views, float meters);

} // namespace MapApiExt

namespace ViewPointExt {
PlatformMaps::LatLng ToLatLng(const PlatformMaps::ViewPoint& view);
}

} // namespace VeltrixLabs::Maps::Client
