/*
 * Keeps scene objects in step with the tiles the stream service announces, placed relative to a
 * movable map origin. Announced tiles enter a queue, a routine takes one per frame, and the
 * builders fill an object for it; a deletion empties that object and returns it to the pool.
 * Positions stay Vector3D until `m_mapOffset` is subtracted, so code that moves the offset while
 * tiles are shown must also place them again. Initialize has to come before the placing and view
 * calls, which use the managers it stores.
 */
#include "map/tiles/kit/tiles/TileManager.h"

#include "engine/base/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/tiles/kit/MapApiExt.h"
#include "map/tiles/pipeline/IMapViewManager.h"
#include "map/tiles/pipeline/ITileStreamService.h"
#include "map/tiles/pipeline/MapTile.h"
#include "map/tiles/pipeline/MapTileEventHandler.h"

#include <cmath>

namespace VeltrixLabs::Tiles::Client {

namespace MapApiExt = Maps::Client::MapApiExt;
namespace ViewPointExt = Maps::Client::ViewPointExt;

namespace {

// A float near 10,000,000 steps by 1, so callers subtract the map offset first and narrow only the
// small rest.
Vector3 Narrowed(Vector3D position)
{
    return position.ToVector3();
}

} // namespace

void TileManager::Describe(TypeBuilder<TileManager>& type)
{
    type.Field<&TileManager::builderPrefabs>()
        .Field<&TileManager::mapAreaRadius>()
        .Field<&TileManager::gameAreaRadius>()
        .Field<&TileManager::defaultLocation>()
        .Method<&TileManager::PoiClicked>();
}

void TileManager::Initialize(const Ref<Veltrix::Quarnix::ISettingsManager>& /*settingsManager*/,
                             PlatformMaps::ITileStreamService& tileStreamService,
                             PlatformMaps::IMapViewManager& mapViewManager)
{
    m_tileStreamService = &tileStreamService;
    m_mapViewManager = &mapViewManager;
    m_mapTileProvider = {};
    LogInfo("Initializing tile manager");

    // This handler and the loop below only queue tiles, so a tile may come before the builders and
    // the map offset are set: it is built on a later frame.
    tileStreamService.AddMapTileDataReady({this, &TileManager::AddMapTiles});
    tileStreamService.AddMapTileDeleted({this, &TileManager::TileStreamService_MapTileDeleted});
    // Tiles published before this manager came (by an earlier scene's manager, say) are announced no more: the
    // module only publishes what is new. They are built like any announced tile.
    for (const auto& [id, tile] : tileStreamService.ActiveTiles())
        AddMapTiles(tile);

    m_builders.clear();
    for (const Ref<TileBuilderBase>& prefab : builderPrefabs) {
        const Ref<TileBuilderBase> builder = Instantiate(prefab, Placement{.parent = &GetTransform()});
        builder->GetSceneObject().SetName(prefab->ObjectName());
        builder->Initialize();
        m_builders.push_back(builder);
    }

    const PlatformMaps::LatLng centre{defaultLocation.Latitude, defaultLocation.Longitude};
    const PlatformMaps::ViewPoint view = ViewAt(centre);
    m_targetViewLocation = centre;
    SetView(view);
    m_mapOffset = MapApiExt::GetPosition(mapViewManager, ViewPointExt::ToLatLng(view), 0);
}

void TileManager::SetView(const PlatformMaps::ViewPoint& viewpoint)
{
    m_mapViewManager->SetView(m_mapViewManager->MainViewId(), viewpoint);
    m_prevViewUpdateTimestamp = Time::UtcNow();
}

PlatformMaps::ViewPoint TileManager::ViewAt(PlatformMaps::LatLng centre) const
{
    // LatLng starts with the latitude, ViewPoint with the longitude: 37.6, -122.4 goes in as
    // -122.4, 37.6.
    return {centre.Longitude, centre.Latitude, double(mapAreaRadius), double(gameAreaRadius)};
}

void TileManager::OnEnable()
{
    StartRoutine(ProcessEvents());
}

Routine TileManager::ProcessEvents()
{
    // One tile a frame, in the order the stream announced them.
    for (;;) {
        co_await NextFrame();
        if (m_mapTilesToProcess.empty())
            continue;
        const std::shared_ptr<PlatformMaps::MapTile> tile = std::move(m_mapTilesToProcess.front());
        m_mapTilesToProcess.pop_front();
        TileStreamService_MapTileDataReady(tile);
    }
}

void TileManager::AddMapTiles(const std::shared_ptr<PlatformMaps::MapTile>& tile)
{
    m_mapTilesToProcess.push_back(tile);
}

void TileManager::TileStreamService_MapTileDataReady(const std::shared_ptr<PlatformMaps::MapTile>& tile)
{
    // A tile can be queued twice, as active and as announced; the second is dropped, or its
    // features would be built double.
    if (m_mapTileProvider.HasTile(tile->Id()))
        return;

    const Ref<SceneObject> object = m_mapTileProvider.GetAvailableMapTile(tile->Id(), tile);
    Transform& transform = object->GetTransform();
    if (!transform.Parent())
        transform.SetParent(&GetTransform(), false);
    // Set before the builders run, as they work from 0 to 1: with a size of 400, a point at x =
    // 0.5 lies 200 from the tile's origin.
    transform.SetLocalScale(Vector3::One() * tile->Size());
    transform.SetLocalPosition(Narrowed(Vector3D(tile->Origin()) - m_mapOffset));
    for (const Ref<TileBuilderBase>& builder : m_builders)
        builder->OnTileCreated(tile, transform);
}

void TileManager::TileStreamService_MapTileDeleted(const std::shared_ptr<PlatformMaps::MapTile>& tile)
{
    const uint64_t id = tile->Id();
    if (const Ref<SceneObject> object = m_mapTileProvider.GetTile(id)) {
        // Emptied before it is pooled, or the next tile to reuse the object would show these
        // features as well.
        DeleteTileObject(*object);
        m_mapTileProvider.ReleaseMapTile(id);
    }
    // A tile deleted while it still waits would otherwise be built later, with no deletion left to
    // remove it.
    std::erase_if(m_mapTilesToProcess, [id](const auto& queued) { return queued->Id() == id; });
}

void TileManager::DeleteTileObject(SceneObject& toDestroy)
{
    for (const Ref<Transform>& child : toDestroy.GetTransform().Children()) {
        if (const Ref<MeshRenderer> holder = child->GetSceneObject().GetComponent<MeshRenderer>())
            DestroyImmediate(holder);
        DestroyImmediate(&child->GetSceneObject());
    }
}

void TileManager::UpdateCameraPosition(Vector3 cameraPos)
{
    UpdateMapCenter(GetWorldLocationFromSceneSpace(cameraPos));
}

bool TileManager::RefreshMapOffset(Vector3 cameraPos)
{
    const PlatformMaps::ViewPoint view = m_mapViewManager->GetView(m_mapViewManager->MainViewId());
    if (m_originalCameraPos.Length() == 0)
        m_originalCameraPos = cameraPos;

    const Vector3D local(GetTransform().InverseTransformPoint(cameraPos));
    // Worked out with the old offset, under which `cameraPos` still holds; after the change below
    // it would name another place.
    const PlatformMaps::LatLng location = GetWorldLocation(local + m_mapOffset);
    // A camera at exactly zero skips the distance test, and the origin goes to the main view's
    // centre instead of under the camera.
    const bool isZero = cameraPos == Vector3::Zero();
    if (Distance(Narrowed(local), m_originalCameraPos) < ORIGIN_SHIFT_DISTANCE && !isZero)
        return false;

    const PlatformMaps::LatLng centre = isZero ? ViewPointExt::ToLatLng(view) : location;
    m_mapOffset = MapApiExt::GetPosition(*m_mapViewManager, centre, 0);
    m_targetViewLocation = location;
    PlaceTiles();
    return true;
}

Vector3 TileManager::SetMapOffset(Vector3 cameraPos)
{
    const PlatformMaps::LatLng location = GetWorldLocationFromSceneSpace(cameraPos);
    m_mapOffset = MapApiExt::GetPosition(*m_mapViewManager, location, 0);
    m_targetViewLocation = location;
    PlaceTiles();
    // The location now sits on the new origin, so GetPosition gives this object's own scene
    // position. With the object at zero and the camera at (120, 50, -30), the result is (-120, 0,
    // 30).
    const Vector3 offset = GetPosition(location, 0) - cameraPos;
    return {offset.x, 0, offset.z};
}

void TileManager::PlaceTiles()
{
    // Queued tiles need nothing here, since they take the offset that holds when they are built.
    for (const auto& [id, object] : m_mapTileProvider.AllTiles())
        object->GetTransform().SetLocalPosition(
            Narrowed(Vector3D(m_mapTileProvider.GetMapTile(id)->Origin()) - m_mapOffset));
}

PlatformMaps::LatLng TileManager::GetWorldLocation(Vector3D pos) const
{
    return MapApiExt::GetWorldLocationPlatform(*m_mapViewManager, pos);
}

PlatformMaps::LatLng TileManager::GetWorldLocationFromSceneSpace(Vector3 pos) const
{
    // Undoes GetPosition in reverse order: into this object's space first, then the offset back
    // on.
    return GetWorldLocation(Vector3D(GetTransform().InverseTransformPoint(pos)) + m_mapOffset);
}

Vector3D TileManager::GetGameLocation(PlatformMaps::LatLng latLng) const
{
    return MapApiExt::GetPosition(*m_mapViewManager, latLng, 0) - m_mapOffset;
}

Vector3 TileManager::GetPosition(PlatformMaps::LatLng location, double altitude) const
{
    return GetTransform().TransformPoint(
        Narrowed(MapApiExt::GetPosition(*m_mapViewManager, location, altitude) - m_mapOffset));
}

void TileManager::OnUpdate()
{
    // The module publishes its finished tiles when it is pumped; the kit's scenes have no other pump.
    PlatformMaps::MapTileEventHandler::ProcessEvents();
    FollowTarget();
}

void TileManager::FollowTarget()
{
    if (!m_targetViewLocation || !m_mapViewManager)
        return;
    // The target stays set during the wait, so a newer one replaces it and only the latest is
    // followed.
    if ((Time::UtcNow() - m_prevViewUpdateTimestamp).TotalSeconds() < c_viewLocationUpdatePeriod)
        return;

    const PlatformMaps::ViewPoint view = m_mapViewManager->GetView(m_mapViewManager->MainViewId());
    // Cleared even if the move proves too small. Being 0.0005 degrees off in both latitude and
    // longitude moves nothing; 0.002 in either one moves the view.
    const PlatformMaps::LatLng target = *std::exchange(m_targetViewLocation, std::nullopt);
    if (std::abs(view.LatitudeDeg() - target.Latitude) >= c_epsilon
        || std::abs(view.LongitudeDeg() - target.Longitude) >= c_epsilon)
        SetView(ViewAt(target));
}

void TileManager::OnDestroy()
{
    // Without Initialize nothing was subscribed. The pairs removed below must equal those it
    // added.
    if (!m_tileStreamService)
        return;
    m_tileStreamService->RemoveMapTileDataReady({this, &TileManager::AddMapTiles});
    m_tileStreamService->RemoveMapTileDeleted({this, &TileManager::TileStreamService_MapTileDeleted});
}

} // namespace VeltrixLabs::Tiles::Client
