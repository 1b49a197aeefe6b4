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

} // namespace Tavro
