/*
 * Converts between the map's coordinate types and finds where a ray meets the ground.
 */
#include "map/api/space/MapUtility.h"

#include "map/tiles/pipeline/IMapViewManager.h"
#include "protocol/map/MapCommon.h"

namespace Tavro {

using Corvane::SharedProtos::Map::VertexProto;
using Veltrix::Platform::Maps::ViewPoint;

Vector3 MapUtility::GetIntersectPosition(const Ray& ray)
{
    // The plane faces up at height 0. A miss gives the zero vector, which a hit at the origin
    // gives too, so callers cannot tell them apart.
    const std::optional<float> distance = Plane{Vector3::Up(), 0}.Raycast(ray);
    return distance ? ray.GetPoint(*distance) : Vector3::Zero();
}

VertexProto VertexProtoExtensions::ToVertexProto(LatLng location)
{
    return VertexProto{.LatDegrees = location.Latitude, .LngDegrees = location.Longitude};
}

LatLng VertexProtoExtensions::ToLatLng(const VertexProto* vertex)
{
    return vertex ? ToLatLng(*vertex) : LatLng{};
}

LatLng VertexProtoExtensions::ToLatLng(const VertexProto& vertex)
{
    return {vertex.LatDegrees, vertex.LngDegrees};
}

LatLng ViewPointExtensions::GetLocation(const ViewPoint& viewPoint)
{
    return {viewPoint.LatitudeDeg(), viewPoint.LongitudeDeg()};
}

void ViewPointExtensions::SetLocation(ViewPoint& viewPoint, LatLng location)
{
    // ViewPoint takes longitude before latitude, the reverse of LatLng. The whole value is
    // rebuilt, so both radii have to be carried over.
    viewPoint =
        ViewPoint(location.Longitude, location.Latitude, viewPoint.MapAreaRadiusM(), viewPoint.GameAreaRadiusM());
}

void IMapViewManagerExtensions::SetView(Veltrix::Platform::Maps::IMapViewManager& viewManager, int32_t id,
                                        const ViewPoint& viewPoint)
{
    // The manager is handed this local, which ends with the call.
    const ViewPoint copy = viewPoint;
    viewManager.SetView(id, copy);
}

} // namespace Tavro
