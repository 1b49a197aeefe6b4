#pragma once

#include "engine/object/Ref.h"

namespace Engine {
class SceneObject;
}
#include "map/tiles/kit/Namespace.h"

#include <map>
#include <memory>
#include <vector>

namespace Veltrix::Platform::Maps {
class MapTile;
}

namespace VeltrixLabs::Tiles::Client {

/// The objects of the built tiles, and a pool of released ones that new tiles reuse, oldest first.
class MapTileProvider {
public:
    using MapTile = Veltrix::Platform::Maps::MapTile;

    bool HasTile(uint64_t tileId) const { return m_tiles.contains(tileId); }
    /// Empty for an unknown id.
    Ref<SceneObject> GetTile(uint64_t tileId) const;
    std::shared_ptr<MapTile> GetMapTile(uint64_t tileId) const;
    const std::map<uint64_t, Ref<SceneObject>>& AllTiles() const { return m_tiles; }
    size_t AvailableCount() const { return m_availableTiles.size(); }

    /// The id's object; else a pooled one, active again; else a new one. Either way it now shows `original`.
    Ref<SceneObject> GetAvailableMapTile(uint64_t newTileId, std::shared_ptr<MapTile> original);
    /// Deactivates the id's object and pools it.
    void ReleaseMapTile(uint64_t tileId);
    void Dispose() {}

private:
    std::map<uint64_t, Ref<SceneObject>> m_tiles;
    std::map<uint64_t, std::shared_ptr<MapTile>> m_maptiles;
    std::vector<Ref<SceneObject>> m_availableTiles;
};

} // namespace VeltrixLabs::Tiles::Client
