#include "map/regions/geodes/KitMapManager.h"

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

Vector3 KitMapManager::GeoToWorldPosition(LatLng location, float altitude) const
{
    const auto& tiles = m_worldController->GetTileManager();
    if (!tiles)
        return {};
    const Vector3 local =
        tiles->GetGameLocation(Veltrix::Platform::Maps::LatLng{location.Latitude, location.Longitude}).ToVector3();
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

void SelectableObjectInputHandler::Describe(TypeBuilder<SelectableObjectInputHandler>& type)
{
    type.Inject(&SelectableObjectInputHandler::m_geodesManager);
}

void SelectableObjectInputHandler::OnUpdate()
{
    if (Input::WasPressed(MouseButton::Left))
        m_pressedAt = Input::MousePosition();
    if (!Input::WasReleased(MouseButton::Left) || !m_pressedAt)
        return;
    const Vector2 pressedAt = *std::exchange(m_pressedAt, std::nullopt);
    if (Distance(pressedAt, Input::MousePosition()) > TAP_TRAVEL_PIXELS || m_geodesManager->IsMapInputPaused())
        return;
    Select(Input::MousePosition());
}

void SelectableObjectInputHandler::Select(Vector2 screenPoint)
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    Ref<SelectableObject> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<SelectableObject>& selectable : Scenes::FindComponents<SelectableObject>()) {
        if (!selectable->IsSelectable)
            continue;
        for (const Ref<Renderer>& renderer : selectable->GetComponentsInChildren<Renderer>()) {
            const std::optional<float> hit = renderer->WorldBounds().Raycast(ray);
            if (hit && *hit < nearestDistance) {
                nearestDistance = *hit;
                nearest = selectable;
            }
        }
    }
    if (nearest)
        nearest->Select(ray.GetPoint(nearestDistance));
}

} // namespace Tavro
