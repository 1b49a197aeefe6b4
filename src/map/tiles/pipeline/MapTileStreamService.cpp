#include "map/tiles/pipeline/MapTileStreamService.h"

#include "map/tiles/pipeline/MapTile.h"

namespace Veltrix::Platform::Maps {

void MapTileStreamService::AddReadyTile(std::shared_ptr<MapTile> mapTile)
{
    if (!mapTile)
        return;
    // With a known id the tile already in the table stays and the new one is dropped.
    const auto [entry, isNew] = m_activeTiles.try_emplace(mapTile->Id(), mapTile);
    if (isNew)
        MapTileDataReady(mapTile);
}

void MapTileStreamService::DeleteTile(uint64_t tileId)
{
    const auto entry = m_activeTiles.find(tileId);
    if (entry == m_activeTiles.end())
        return;
    // This copy keeps the tile alive through the event. Handlers still find it in the table, and
    // the erase goes by id because a handler may have changed the table and invalidated the
    // iterator.
    const std::shared_ptr<MapTile> tile = entry->second;
    MapTileDeleted(tile);
    m_activeTiles.erase(tileId);
}

void MapTileStreamService::SetCopyright(const std::string& copyrightString)
{
    if (m_currentCopyright == copyrightString)
        return;
    // Stored before the event, so handlers that read CurrentCopyright see the new text.
    m_currentCopyright = copyrightString;
    CopyrightUpdated(copyrightString);
}

} // namespace Veltrix::Platform::Maps
