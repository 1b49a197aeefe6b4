#pragma once

#include "engine/base/DateTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "map/tiles/coordinates/ViewPoint.h"
#include "map/tiles/kit/LatLng.h"
#include "map/tiles/kit/Vector3D.h"
#include "map/tiles/kit/tiles/MapTileProvider.h"
#include "map/tiles/kit/tiles/TileBuilderBase.h"

#include <list>

namespace Veltrix::Platform::Maps {
class IMapViewManager;
class ITileStreamService;
} // namespace Veltrix::Platform::Maps

namespace Veltrix::Quarnix {
class ISettingsManager;
}

namespace VeltrixLabs::Tiles::Client {

using VeltrixLabs::Client::Vector3D;

/// Shows the map module's tiles as pooled objects under this one, filled by its builders, around a floating
/// origin; and moves the main view after a target, at most twice a second.
class TileManager final : public Component {
public:
    static constexpr double c_epsilon = 0.001;                ///< Degrees; smaller moves keep the view.
    static constexpr float c_viewLocationUpdatePeriod = 0.5f; ///< Seconds between view moves.
    /// A camera this far from where it first was, in this object's space, moves the origin.
    static constexpr float ORIGIN_SHIFT_DISTANCE = 10000;

    static void Describe(TypeBuilder<TileManager>& type);

    /// The settings manager is not used.
    void Initialize(const Ref<Veltrix::Quarnix::ISettingsManager>& settingsManager,
                    PlatformMaps::ITileStreamService& tileStreamService, PlatformMaps::IMapViewManager& mapViewManager);
    void SetView(const PlatformMaps::ViewPoint& viewpoint);

    void AddMapTiles(const std::shared_ptr<PlatformMaps::MapTile>& tile);
    void TileStreamService_MapTileDataReady(const std::shared_ptr<PlatformMaps::MapTile>& tile);
    void TileStreamService_MapTileDeleted(const std::shared_ptr<PlatformMaps::MapTile>& tile);
    /// Destroys what the builders put under a tile object; the object stays for the pool.
    static void DeleteTileObject(SceneObject& toDestroy);

    void UpdateMapCenter(PlatformMaps::LatLng latLng) { m_targetViewLocation = latLng; }
    void UpdateCameraPosition(Vector3 cameraPos);
    /// Moves the origin under a camera that went far, and places every tile anew. Never moves the camera.
    bool RefreshMapOffset(Vector3 cameraPos);
    /// Moves the origin under the camera, and tells the offset from the camera to the new origin.
    Vector3 SetMapOffset(Vector3 cameraPos);

    PlatformMaps::LatLng GetWorldLocation(Vector3D pos) const;
    PlatformMaps::LatLng GetWorldLocationFromSceneSpace(Vector3 pos) const;
    /// In this object's space.
    Vector3D GetGameLocation(PlatformMaps::LatLng latLng) const;
    /// In scene space.
    Vector3 GetPosition(PlatformMaps::LatLng location, double altitude) const;
    void PoiClicked() {}

    Vector3D MapOffset() const { return m_mapOffset; }
    const MapTileProvider& Provider() const { return m_mapTileProvider; }
    std::span<const Ref<TileBuilderBase>> Builders() const { return m_builders; }
    size_t QueuedTileCount() const { return m_mapTilesToProcess.size(); }
    std::optional<PlatformMaps::LatLng> TargetViewLocation() const { return m_targetViewLocation; }

    std::vector<Ref<TileBuilderBase>> builderPrefabs;
    int32_t mapAreaRadius = 500;
    int32_t gameAreaRadius = 128;
    VeltrixLabs::Client::LatLng defaultLocation{37.614702, -122.356061};

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Routine ProcessEvents();
    void FollowTarget();
    void PlaceTiles();
    PlatformMaps::ViewPoint ViewAt(PlatformMaps::LatLng centre) const;

    std::vector<Ref<TileBuilderBase>> m_builders;
    Vector3D m_mapOffset;
    std::list<std::shared_ptr<PlatformMaps::MapTile>> m_mapTilesToProcess;
    PlatformMaps::IMapViewManager* m_mapViewManager = nullptr;
    PlatformMaps::ITileStreamService* m_tileStreamService = nullptr;
    MapTileProvider m_mapTileProvider;
    Vector3 m_originalCameraPos;
    std::optional<PlatformMaps::LatLng> m_targetViewLocation;
    DateTime m_prevViewUpdateTimestamp;
};

} // namespace VeltrixLabs::Tiles::Client
