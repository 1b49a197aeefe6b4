#pragma once

#include "engine/object/SharedEvent.h"
#include "map/tiles/pipeline/ITileStreamService.h"

#include <optional>

namespace Veltrix::Platform::Maps {

/// The stream service that the module publishes into once per frame.
class MapTileStreamService final : public ITileStreamService {
public:
    void AddMapTileDataReady(TileHandler handler) override { MapTileDataReady += std::move(handler); }
    void RemoveMapTileDataReady(const TileHandler& handler) override { MapTileDataReady -= handler; }
    void AddMapTileDeleted(TileHandler handler) override { MapTileDeleted += std::move(handler); }
    void RemoveMapTileDeleted(const TileHandler& handler) override { MapTileDeleted -= handler; }
    const ActiveTileTable& ActiveTiles() const override { return m_activeTiles; }
    void AddReadyTile(std::shared_ptr<MapTile> mapTile) override;
    void DeleteTile(uint64_t tileId) override;
    void SetCopyright(const std::string& copyrightString) override;

    /// None until the first copyright line is set.
    const std::optional<std::string>& CurrentCopyright() const { return m_currentCopyright; }

    SharedEvent<const std::shared_ptr<MapTile>&> MapTileDataReady;
    SharedEvent<const std::shared_ptr<MapTile>&> MapTileDeleted;
    /// Nothing in the game listens; kept for tools that show the credits.
    SharedEvent<const std::string&> CopyrightUpdated;

private:
    ActiveTileTable m_activeTiles;
    std::optional<std::string> m_currentCopyright;
};

} // namespace Veltrix::Platform::Maps
