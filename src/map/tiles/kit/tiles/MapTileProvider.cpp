/*
 * Hands out scene objects by tile id and takes them back for reuse. The two maps gain and lose an
 * id together, so an id listed by AllTiles also has an entry for its map tile, which callers may
 * look up.
 */
#include "map/tiles/kit/tiles/MapTileProvider.h"

#include "engine/scene/SceneObject.h"
#include "map/tiles/pipeline/MapTile.h"

#include <algorithm>

namespace VeltrixLabs::Tiles::Client {

Ref<SceneObject> MapTileProvider::GetTile(uint64_t tileId) const
{
    const auto found = m_tiles.find(tileId);
    return found == m_tiles.end() ? nullptr : found->second;
}

std::shared_ptr<MapTileProvider::MapTile> MapTileProvider::GetMapTile(uint64_t tileId) const
{
    const auto found = m_maptiles.find(tileId);
    return found == m_maptiles.end() ? nullptr : found->second;
}

Ref<SceneObject> MapTileProvider::GetAvailableMapTile(uint64_t newTileId, std::shared_ptr<MapTile> original)
{
    Ref<SceneObject> tile = GetTile(newTileId);
    // Pooled objects die with their parent; those are dropped here.
    std::erase_if(m_availableTiles, [](const Ref<SceneObject>& pooled) { return !pooled; });
    // An id whose object was destroyed yields an empty Ref, so it too is served from the pool or
    // anew.
    if (!tile && !m_availableTiles.empty()) {
        tile = m_availableTiles.front();
        m_availableTiles.erase(m_availableTiles.begin());
        tile->SetActive(true);
    }
    if (!tile)
        tile = SceneObject::Create("");
    m_tiles[newTileId] = tile;
    m_maptiles[newTileId] = std::move(original);
    return tile;
}

void MapTileProvider::ReleaseMapTile(uint64_t tileId)
{
    const auto found = m_tiles.find(tileId);
    if (found == m_tiles.end())
        return;
    // Copied out first, because erasing the entry invalidates `found`.
    const Ref<SceneObject> tile = found->second;
    m_tiles.erase(found);
    m_maptiles.erase(tileId);
    if (!tile)
        return;
    tile->SetActive(false);
    m_availableTiles.push_back(tile);
}

} // namespace VeltrixLabs::Tiles::Client
