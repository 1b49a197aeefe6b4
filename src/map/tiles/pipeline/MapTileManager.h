#pragma once

#include "engine/object/Object.h"
#include "map/tiles/coordinates/MapUtils.h"
#include "map/tiles/coordinates/ViewPoint.h"
#include "map/tiles/pipeline/MapTileProcessor.h"

#include <set>

namespace Veltrix::Quarnix {
class ISettingsManager;
}

namespace Veltrix::Platform::Maps {
class ITileStreamService;
}

namespace Veltrix::Platform::Maps::Internal {

/// Tiles by index in one sorted array, so that a selection that repeats itself reuses its memory.
class TileTable {
public:
    using Entry = std::pair<uint64_t, std::shared_ptr<InternalMapTile>>;

    const std::shared_ptr<InternalMapTile>* Find(uint64_t index) const;
    bool contains(uint64_t index) const { return Find(index) != nullptr; }
    /// Unsorted until `Seal`.
    void Add(std::shared_ptr<InternalMapTile> tile);
    /// Sorts what was added. Of two tiles of one index, one stays.
    void Seal();
    void Erase(uint64_t index);

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    void swap(TileTable& other) noexcept { m_entries.swap(other.m_entries); }

private:
    std::vector<Entry> m_entries;
};

/// Chooses the tiles around every view, queues the missing ones nearest first, and publishes finished ones once
/// per frame. Main thread only.
class MapTileManager : public virtual Object {
public:
    static constexpr int32_t TILE_COUNT = 49;
    /// Rings 0 to 7.
    static constexpr int32_t RING_COUNT = 8;
    static constexpr size_t MAX_RING_ENTRIES = 50;

    /// Listens to the map settings when a settings manager is given.
    static std::unique_ptr<MapTileManager> Make(MapTileProcessor& processor, MapTilePipelineManager& pipelineManager,
                                                Quarnix::ISettingsManager* settingsManager,
                                                std::optional<ClientVersion> clientVersion);
    MapTileManager(MapTileProcessor& processor, MapTilePipelineManager& pipelineManager,
                   std::optional<ClientVersion> clientVersion);
    ~MapTileManager() override;

    void Start();
    void Reset();
    /// False, changing nothing, until the first map settings have come.
    bool SetView(const std::map<int32_t, ViewPoint>& views);
    void RemoveView(int32_t id) { m_viewpointsData.erase(id); }
    void SyncReadyTiles(ITileStreamService& tileStreamService);
    std::string CollectCopyrightDisplay() const;
    /// The line that credits these tiles: the latest year, then each provider once, in dictionary order.
    static std::string CollectCopyrightDisplay(const std::map<uint64_t, CopyrightInfo>& copyrights);
    void OnSettings(const Proto::TEMP::MapCompositionRoot& message);

    /// The level for a view, before rounding.
    static double ComputeTileZoomLevel(const ViewPoint& view, int32_t tileCount, int32_t minLevel, int32_t maxLevel);
    const TileTable& WantedTiles() const { return m_tiles; }

private:
    using TileSet = std::set<std::shared_ptr<InternalMapTile>>;

    /// The last selection of one view.
    struct ViewPointMapTileData {
        TileSet MapTiles;
        int32_t LatTile;
        int32_t LngTile;
        int32_t LosTile;

        bool HasChanged(int32_t row, int32_t column, int32_t radius) const
        {
            return row != LatTile || column != LngTile || radius != LosTile;
        }
        void UpdateData(int32_t row, int32_t column, int32_t radius);
    };

    void HandleViewpoint(int32_t id, const ViewPoint& view);
    bool EnqueueTilesForProcessing();
    void ClearUpdatedTiles(const MapCompositionRoot& oldRoot, const MapCompositionRoot& newRoot,
                           const std::set<std::string>& updatedProviders);

    TileTable m_tiles;
    std::map<int32_t, ViewPointMapTileData> m_viewpointsData;
    std::vector<RingTileCoord> m_ringTiles;
    MapTileProcessor& m_processor;
    MapTilePipelineManager& m_pipelineManager;
    std::map<uint64_t, CopyrightInfo> m_tileCopyrights;
    TileSet m_tilesToFetch;
    std::vector<std::shared_ptr<InternalMapTile>> m_sortedTilesToFetch;
    TileTable m_selection;
    std::vector<uint64_t> m_idsToDelete;
    ReadyTileTable m_readyTiles;
    std::map<uint64_t, std::shared_ptr<MapTile>> m_activeTiles;
    bool m_hasServerSettings = false;
    std::optional<ClientVersion> m_clientVersion;
};

} // namespace Veltrix::Platform::Maps::Internal
