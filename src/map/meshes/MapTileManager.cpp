/*
 * Keeps tile objects in step with the tiles that the stream service reports. Ready tiles enter a
 * queue, Tick takes one from it per frame, and CreateTile registers and places the object before
 * the builders see it; OnTileDeleted undoes this from whichever stage the tile has reached. Two
 * signals act on the whole set: a new world offset places the objects again, and a change of game
 * state can tear them down and queue their data once more.
 */
#include "map/meshes/MapTileManager.h"

#include "core/api/state/GameState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/tarrow/scene/PrefabPool.h"
#include "map/api/space/IMapManager.h"
#include "map/api/space/MapInjectID.h"
#include "map/meshes/MapTile.h"
#include "map/meshes/TileBuilderBase.h"
#include "map/settings/MapSettings.h"
#include "map/tiles/pipeline/ITileStreamService.h"
#include "map/tiles/pipeline/MapTile.h"
#include "map/tiles/pipeline/MapTileEventHandler.h"
#include "signals/GameStateSignals.h"
#include "signals/MapSignals.h"

namespace Tavro {

void MapTileManager::Describe(TypeBuilder<MapTileManager>& type)
{
    type.Inject(&MapTileManager::ViewID, InjectId{MapInjectIds::MapViewID})
        .Inject(&MapTileManager::m_mapManager)
        .Inject(&MapTileManager::m_prefabPool)
        .Inject(&MapTileManager::m_mapTilePrefab)
        .Inject(&MapTileManager::m_mapTransform, InjectId{MapInjectIds::MapTileParent})
        .Inject(&MapTileManager::m_tileBuilders)
        .Inject(&MapTileManager::m_mapSettings)
        .Inject(&MapTileManager::m_tileService);
}

// Defined here, where the classes that the header only forward-declares are complete.
MapTileManager::MapTileManager() = default;
MapTileManager::~MapTileManager() = default;

void MapTileManager::Initialize()
{
    m_tileService->AddMapTileDataReady({this, &MapTileManager::OnTileReady});
    m_tileService->AddMapTileDeleted({this, &MapTileManager::OnTileDeleted});
    // Picks up tiles that became active before the handlers were added; one queued twice is built
    // once, since Tick skips ids that are already active.
    for (const auto& [id, tile] : m_tileService->ActiveTiles())
        m_tileDataQueue.push_back(tile);
}

void MapTileManager::Dispose()
{
    m_tileService->RemoveMapTileDataReady({this, &MapTileManager::OnTileReady});
    m_tileService->RemoveMapTileDeleted({this, &MapTileManager::OnTileDeleted});
}

void MapTileManager::OnTileReady(const PlatformTile& tile)
{
    m_tileDataQueue.push_back(tile);
}

void MapTileManager::Tick()
{
    if (!IsActive)
        return;
    // Runs before the queue is read, so whatever the events add or remove there counts in this
    // same frame.
    Veltrix::Platform::Maps::MapTileEventHandler::ProcessEvents();
    if (m_tileDataQueue.empty())
        return;
    const PlatformTile next = std::move(m_tileDataQueue.front());
    m_tileDataQueue.pop_front();
    if (!m_activeTiles.contains(next->Id()))
        CreateTile(next);
}

void MapTileManager::CreateTile(const PlatformTile& data)
{
    const Ref<MapTile> tile = m_prefabPool->Instantiate(m_mapTilePrefab, m_mapTransform, false);
    m_activeTiles[data->Id()] = tile;
    // Place and the builders read the tile's data, so it must be set before both.
    tile->SetData(data);
    Place(*tile);
    for (const Ref<ITileBuilder>& builder : m_tileBuilders)
        builder->OnTileCreated(*tile);
}

void MapTileManager::Place(MapTile& tile) const
{
    const auto& data = *tile.TileData();
    Transform& transform = tile.GetTransform();
    // Features lie from 0 to 1, so the scale is the tile's size: with a size of 100, a point at
    // 0.5 lies 50 from the tile's origin.
    transform.SetLocalScale(Vector3::One() * data.Size());
    transform.SetLocalPosition((Vector3D(data.Origin()) + m_mapManager->MapSpaceOffset()).ToVector3());
}

void MapTileManager::OnTileDeleted(const PlatformTile& data)
{
    const uint64_t id = data->Id();
    // The tile may still be waiting here, and Tick would otherwise build it after its deletion.
    m_tileDataQueue.remove_if([id](const PlatformTile& queued) { return queued->Id() == id; });
    const auto found = m_activeTiles.find(id);
    if (found == m_activeTiles.end())
        return;
    const Ref<MapTile> tile = found->second;
    m_activeTiles.erase(found);
    if (!tile)
        return;
    // Builders hear of it while the object still holds its tile data, which OnPoolDestroy resets.
    for (const Ref<ITileBuilder>& builder : m_tileBuilders)
        builder->OnTileDestroyed(*tile);
    m_prefabPool->Destroy(tile);
}

Ref<MapTile> MapTileManager::TryGetTile(uint64_t id) const
{
    const auto found = m_activeTiles.find(id);
    return found == m_activeTiles.end() ? nullptr : found->second;
}

void MapTileManager::OnSignalFired(const WorldOffsetDidUpdateSignal& signal)
{
    if (signal.ViewID != ViewID)
        return;
    for (const auto& [id, tile] : m_activeTiles) {
        if (tile)
            Place(*tile);
    }
}

void MapTileManager::OnSignalFired(const GameStateDidChangeSignal& signal)
{
    const auto wanted = int32_t(m_mapSettings->ActiveMapTileStates());
    const auto current = int32_t(signal.CurrentState);
    // Active when every bit of the current state is wanted: with wanted 6, state 2 gives 2 and
    // matches, state 1 gives 0 and does not, and state 0 matches whatever is wanted.
    SetActive((wanted & current) == current);
}

void MapTileManager::SetActive(bool isActive)
{
    if (isActive == IsActive)
        return;
    IsActive = isActive;
    if (isActive)
        return;
    // Out of the map, the tiles' objects go; the tiles wait in the queue to be built again.
    for (const auto& [id, tile] : m_activeTiles) {
        if (!tile)
            continue;
        // Queued before the object is destroyed, as the data is read from it.
        m_tileDataQueue.push_back(tile->TileData());
        Destroy(Ref<SceneObject>(&tile->GetSceneObject()));
    }
    m_activeTiles.clear();
}

} // namespace Tavro
