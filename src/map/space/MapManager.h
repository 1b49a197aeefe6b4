#pragma once

#include "di/Lifecycle.h"
#include "engine/base/DateTime.h"
#include "engine/object/Ref.h"
#include "map/api/space/IMapManager.h"
#include "map/tiles/coordinates/ViewPoint.h"

#include <optional>
#include <utility>
#include <vector>

namespace Engine {
class Transform;
}

namespace Veltrix::Platform::Maps {
class IMapViewManager;
}

namespace Veltrix::Quarnix {
class IQuarnixPlugin;
}

namespace Tavro {

class IAuthenticationService;
class Length;
class MapSettings;
class SignalBus;

/// Drives the main platform map view after the point the camera looks at, converts between degrees and the
/// world, and moves the origin of map space under a view that drifted far, so that floats stay small near it.
class MapManager final : public IMapManager, public ITickable, public IDisposable {
public:
    static void Describe(TypeBuilder<MapManager>& type);

    Vector3 WorldSpaceOffset() const override;
    Vector3D MapSpaceOffset() const override { return m_mapSpaceOffset.value_or(Vector3D::Zero()); }
    float MetersToWorldUnits() const override;
    Vector3 GeoToWorldPosition(double latitude, double longitude) const override;
    Vector3 GeoToWorldPosition(LatLng location) const override;
    Vector3 GeoToWorldPosition(LatLng location, float altitude) const override;
    LatLng WorldToGeoPosition(Vector3 position) const override;
    void SetMapCenter(Vector3 worldPosition) override;
    void SetMapCenter(LatLng location) override;
    void SetSeenGround(Vector3 foot, Vector3 top) override;

    void Tick() override;
    void Dispose() override;

    /// In world units at the latitude of the current view.
    double ToWorldUnits(Length length) const;
    bool IsInitialized() const override { return m_isInitialized; }

    int32_t ViewID = 0;
    LatLng DefaultLocation;

private:
    bool IsPlatformReady() const;
    Veltrix::Platform::Maps::ViewPoint ViewAt(LatLng centre) const;
    void UpdateView(const Veltrix::Platform::Maps::ViewPoint& viewPoint, bool mayReoffset);
    void Reoffset(LatLng centre);
    void UpdateSeenGround();

    bool m_isInitialized = false;
    DateTime m_lastViewUpdateTimestamp;
    std::optional<LatLng> m_desiredMapCenter;
    /// Further platform views of the view's radius, in a row along the ground that the camera sees, so that its
    /// tiles are asked for too, at the view's own level of detail.
    std::vector<int32_t> m_seenGroundViewIDs;
    std::optional<std::pair<LatLng, LatLng>> m_desiredSeenGround;
    DateTime m_lastSeenGroundUpdateTimestamp;
    std::optional<Vector3D> m_mapSpaceOffset;
    Ref<Veltrix::Quarnix::IQuarnixPlugin> m_quarnixPlugin;
    Ref<Veltrix::Platform::Maps::IMapViewManager> m_mapViewManager;
    Ref<IAuthenticationService> m_authService;
    Ref<MapSettings> m_mapSettings;
    Ref<Engine::Transform> m_mapTransform;
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
