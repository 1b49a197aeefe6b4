#pragma once

#include "map/api/regions/IVoronoiTileManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavro {

/// A region's cell that stands at its centre; the handler asks cells only for their centres.
class CellAt final : public IVoronoiTile {
public:
    CellAt(std::string id, Vector3 centre)
        : m_id(std::move(id))
        , m_centre(centre)
    {
    }
    const std::string& RegionID() const override { return m_id; }
    bool IsOverlapping(Vector3) const override { return false; }
    Vector3 GetRandomWorldPointOnTile() const override { return m_centre; }
    void SetActiveBeacons(bool, bool) override {}
    Vector3 GetCenterPointOnTile(std::optional<Vector3> offset) const override
    {
        return offset ? m_centre + *offset : m_centre;
    }

private:
    std::string m_id;
    Vector3 m_centre;
};

/// The cells of the regions named, and none of any other.
class Cells final : public IVoronoiTileManager {
public:
    int TileCount() const override { return static_cast<int>(tiles.size()); }
    const std::vector<Ref<IVoronoiTile>>& Tiles() const override { return tiles; }
    void ClearTiles() override
    {
        tiles.clear();
        cells.clear();
    }
    Ref<IVoronoiTile> TryGetTile(const std::string& regionId) const override
    {
        for (const auto& cell : cells) {
            if (cell->RegionID() == regionId)
                return cell.get();
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<CellAt>> cells;
    std::vector<Ref<IVoronoiTile>> tiles;
};

} // namespace Tavro
