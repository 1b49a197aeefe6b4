#pragma once

#include "sandbox/server/tiles/TownTile.h"

namespace Sandbox::Tiles {

/// Takes geometry in projected metres, and keeps what falls on its tile.
class TileCanvas {
public:
    /// East of Greenwich and north of the equator.
    struct Place {
        double X = 0;
        double Y = 0;
    };

    struct Corner {
        Place At;
        bool StartsOutline = true; ///< False where the edge to the next corner joins another piece.
    };

    /// Convex and counter-clockwise.
    using Polygon = std::vector<Corner>;

    explicit TileCanvas(const TileCoord& coord);

    Place SouthWest() const { return m_origin; }
    double Size() const { return m_size; }

    /// Whether the places all lie beyond one side of the tile, so that nothing between them would be kept.
    bool Misses(std::span<const Place> places) const;
    void AddShape(TownTile::Shape shape, std::span<const Polygon> pieces);
    void AddLine(const TownTile::Line& line, std::span<const Place> places);
    void AddLabel(TownTile::Label label, Place place);
    TownTile Take() { return std::move(m_tile); }

private:
    Place ToTileUnits(Place place) const;

    TownTile m_tile;
    double m_size;
    Place m_origin;
};

} // namespace Sandbox::Tiles
