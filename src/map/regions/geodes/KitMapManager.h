#pragma once

#include "engine/scene/Component.h"
#include "map/space/IMapManager.h"

namespace Client::StarterKit {
class WorldController;
}

namespace Tavro {

/// Places on Earth and positions in the scene, on the kit's tile map. Objects that stand on the map go under its
/// tiles' root, so that they move with the ground.
class KitMapManager final : public Component, public IMapManager {
public:
    static void Describe(TypeBuilder<KitMapManager>& type);

    Vector3 WorldSpaceOffset() const override;
    Vector3D MapSpaceOffset() const override;
    float MetersToWorldUnits() const override;
    Vector3 GeoToWorldPosition(double latitude, double longitude) const override
    {
        return GeoToWorldPosition(LatLng{latitude, longitude}, 0);
    }
    Vector3 GeoToWorldPosition(LatLng location) const override { return GeoToWorldPosition(location, 0); }
    Vector3 GeoToWorldPosition(LatLng location, float altitude) const override;
    LatLng WorldToGeoPosition(Vector3 position) const override;
    void SetMapCenter(Vector3 worldPosition) override { SetMapCenter(WorldToGeoPosition(worldPosition)); }
    void SetMapCenter(LatLng location) override;
    /// Empty until the map has its tiles.
    Ref<Transform> ObjectParent() const;

private:
    Ref<Client::StarterKit::WorldController> m_worldController;
};

/// Turns a short tap on the map into the selection of the nearest selectable object under it, unless the geodes
/// pause the map's taps.
class SelectableObjectInputHandler final : public Component {
public:
    static void Describe(TypeBuilder<SelectableObjectInputHandler>& type);

private:
    /// A press that travels further is a drag of the map.
    static constexpr float TAP_TRAVEL_PIXELS = 12;

    void OnUpdate() override;
    void Select(Vector2 screenPoint);

    Ref<class IMapRegionGeodesManager> m_geodesManager;
    std::optional<Vector2> m_pressedAt;
};

} // namespace Tavro
