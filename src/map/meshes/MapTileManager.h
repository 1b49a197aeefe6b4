/*
 * Ties the stream of map tiles to the scene through two collections: a queue of tile data still to
 * be built, and a map from tile id to built object. Initialize and Dispose bracket the
 * subscription to the tile service, Tick drains the queue, and the signal listeners move or remove
 * what is already built. The injected members must be in place before Initialize, which uses the
 * tile service at once.
 */
#pragma once

#include "di/Lifecycle.h"
#include "engine/object/Ref.h"
#include "signals/ISignalListener.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

namespace Tarrow {
class PrefabPool;
}

namespace Veltrix::Platform::Maps {
class ITileStreamService;
class MapTile;
} // namespace Veltrix::Platform::Maps

namespace Tavro {

class IMapManager;
class ITileBuilder;
class MapSettings;
class MapTile;
struct GameStateDidChangeSignal;
struct WorldOffsetDidUpdateSignal;

/// Turns each tile that the map module streams into a pooled tile object under the map transform, one a frame, and
/// hands it to the builders. In game states without the map it keeps no tile objects.
class MapTileManager final : public IInitializable,
                             public IDisposable,
                             public ITickable,
                             public ISignalListener<WorldOffsetDidUpdateSignal>,
                             public ISignalListener<GameStateDidChangeSignal> {
public:
    using PlatformTile = std::shared_ptr<Veltrix::Platform::Maps::MapTile>;

    static void Describe(TypeBuilder<MapTileManager>& type);

    MapTileManager();
    ~MapTileManager() override;

    void Initialize() override;
    void Dispose() override;
    void Tick() override;
    void OnSignalFired(const WorldOffsetDidUpdateSignal& signal) override;
    void OnSignalFired(const GameStateDidChangeSignal& signal) override;

    const std::map<uint64_t, Ref<MapTile>>& ActiveTiles() const { return m_activeTiles; }
    bool IsTileActive(uint64_t id) const { return m_activeTiles.contains(id); }
    // Null for a tile that is unknown or still queued.
    Ref<MapTile> TryGetTile(uint64_t id) const;
    size_t QueuedTileCount() const { return m_tileDataQueue.size(); }

    // SetActive changes it together with the tiles; a direct write stops Tick but leaves the
    // existing tile objects standing.
    bool IsActive = true;
    // World offset signals for other views are ignored.
    int32_t ViewID = 0;

private:
    void OnTileReady(const PlatformTile& tile);
    void OnTileDeleted(const PlatformTile& tile);
    void CreateTile(const PlatformTile& tile);
    // Needs the tile's data to be set; runs again whenever the world offset of this view changes.
    void Place(MapTile& tile) const;
    void SetActive(bool isActive);

    Ref<IMapManager> m_mapManager;
    Ref<Tarrow::PrefabPool> m_prefabPool;
    Ref<MapTile> m_mapTilePrefab;
    Ref<Engine::Transform> m_mapTransform;
    std::vector<Ref<ITileBuilder>> m_tileBuilders;
    Ref<MapSettings> m_mapSettings;
    Ref<Veltrix::Platform::Maps::ITileStreamService> m_tileService;
    // A Ref from here must be tested before use, as the manager itself does.
    std::map<uint64_t, Ref<MapTile>> m_activeTiles;
    // Also filled while inactive, and may hold a tile twice.
    std::list<PlatformTile> m_tileDataQueue;
};

} // namespace Tavro
