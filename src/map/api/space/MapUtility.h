#pragma once

#include "engine/math/Geometry.h"
#include "map/tiles/coordinates/ViewPoint.h"
#include "map/tiles/kit/LatLng.h"
#include "protocol/map/MapCommonFwd.h"

namespace Veltrix::Platform::Maps {
class IMapViewManager;
}

namespace Tavro {

using VeltrixLabs::Client::LatLng;

namespace MapUtility {
/// Where the ray meets the ground plane through the world origin; the zero vector when it never does.
Vector3 GetIntersectPosition(const Ray& ray);
} // namespace MapUtility

namespace VertexProtoExtensions {
Corvane::SharedProtos::Map::VertexProto ToVertexProto(LatLng location);
/// (0, 0) for a missing vertex.
LatLng ToLatLng(const Corvane::SharedProtos::Map::VertexProto* vertex);
LatLng ToLatLng(const Corvane::SharedProtos::Map::VertexProto& vertex);
} // namespace VertexProtoExtensions

namespace ViewPointExtensions {
LatLng GetLocation(const Veltrix::Platform::Maps::ViewPoint& viewPoint);
/// Keeps both radii.
void SetLocation(Veltrix::Platform::Maps::ViewPoint& viewPoint, LatLng location);
} // namespace ViewPointExtensions

namespace IMapViewManagerExtensions {
/// Hands the view manager a copy.
void SetView(Veltrix::Platform::Maps::IMapViewManager& viewManager, int32_t id,
             const Veltrix::Platform::Maps::ViewPoint& viewPoint);
} // namespace IMapViewManagerExtensions

} // namespace Tavro
