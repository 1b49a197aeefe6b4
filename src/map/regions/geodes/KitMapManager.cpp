/*
 * Converts between places on Earth and scene positions by way of the world controller's tile
 * manager. The tile manager is fetched anew on each call, because it can be absent; the queries
 * then return null, zero or a default value. Such a value looks like a real answer, so a caller
 * that must know tests ObjectParent first. The world controller itself has to be set before any of
 * this is called.
 */
#include "map/regions/geodes/KitMapManager.h"

#include "core/plugin/PluginSingleton.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/math/Geometry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"
#include "map/starterkit/WorldController.h"
#include "map/tiles/kit/tiles/TileManager.h"
#include "map/tiles/pipeline/IMapViewManager.h"

namespace Tavro {

void KitMapManager::Describe(TypeBuilder<KitMapManager>& type)
{
    type.Field<&KitMapManager::m_worldController>();
}

Ref<Transform> KitMapManager::ObjectParent() const
{
    const auto& tiles = m_worldController->GetTileManager();
    return tiles ? Ref<Transform>(&tiles->GetTransform()) : nullptr;
}

Vector3D KitMapManager::MapSpaceOffset() const
{
    const auto& tiles = m_worldController->GetTileManager();
    return tiles ? tiles->MapOffset() : Vector3D::Zero();
}

Vector3 KitMapManager::WorldSpaceOffset() const
{
    const auto& tiles = m_worldController->GetTileManager();
    // The offset is a displacement, not a point, so it is turned and scaled with the tiles' root
    // but not moved by its position.
    return tiles ? tiles->GetTransform().LocalToWorld().MultiplyVector(MapSpaceOffset().ToVector3()) : Vector3::Zero();
}

float KitMapManager::MetersToWorldUnits() const
{
    const auto& tiles = m_worldController->GetTileManager();
    if (!tiles)
        return 0;
    const auto& views = Tavro::PluginSingleton::GetPlatformMapViewManager();
    // One metre in the main view's map units, times the root's scale: 0.5 units at a scale of 2
    // gives 1. Only x is read, so the root is taken to be scaled evenly.
    return static_cast<float>(views.MetersToMapUnits(1, views.GetView(views.MainViewId())))
           * tiles->GetTransform().LossyScale().x;
}

void KitMapManager::SetMapCenter(LatLng location)
{
    // Without tiles the centre is dropped, not remembered, and must be set again later.
    if (const auto& tiles = m_worldController->GetTileManager())
        tiles->UpdateMapCenter({location.Latitude, location.Longitude});
}

Vector3 KitMapManager::GeoToWorldPosition(LatLng location, float altitude) const
{
    const auto& tiles = m_worldController->GetTileManager();
    if (!tiles)
        return {};
    const Vector3 local =
        tiles->GetGameLocation(Veltrix::Platform::Maps::LatLng{location.Latitude, location.Longitude}).ToVector3();
    // Altitude is added after the transform, in world units: 10 raises the point by 10 even if the
    // root's scale is 2.
    return tiles->GetTransform().TransformPoint(local) + Vector3{0, altitude, 0};
}

LatLng KitMapManager::WorldToGeoPosition(Vector3 position) const
{
    const auto& tiles = m_worldController->GetTileManager();
    if (!tiles)
        return {};
    const auto geo = tiles->GetWorldLocationFromSceneSpace(position);
    return {geo.Latitude, geo.Longitude};
}

} // namespace Tavro
