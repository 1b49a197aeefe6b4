#pragma once

#include "engine/base/Bytes.h"
#include "map/tiles/coordinates/TileCoord.h"
#include "map/tiles/decode/FeatureKind.h"

#include <string>
#include <vector>

namespace Sandbox::Tiles {

using Veltrix::Platform::Maps::Feature::FeatureKind;
using Veltrix::Platform::Maps::Feature::MapLayer;
using Veltrix::Platform::Maps::Internal::TileCoord;

/// The piece of the town that lies on one tile, ready for any encoder.
struct TownTile {
    static constexpr int EXTENT = 4096;

    /// From 0 to `EXTENT`, east and north of the tile's south-west corner.
    struct Point {
        int16_t X = 0;
        int16_t Y = 0;

        bool operator==(const Point&) const = default;
    };

    /// An area, or on the buildings layer a footprint.
    struct Shape {
        FeatureKind Kind;
        MapLayer Layer;
        int HeightMeters = 0;
        std::vector<Point> Triangles; ///< Counter-clockwise.
        Bytes ExteriorEdges;
    };

    struct Line {
        FeatureKind Kind;
        MapLayer Layer;
        std::string Name;
        std::vector<Point> Points;
    };

    struct Label {
        FeatureKind Kind;
        MapLayer Layer;
        std::string Name;
        Point Position;
    };

    TileCoord Coord;
    /// The line that the tile's survey asks to be shown; none for the town, which is ours.
    std::string Copyright;
    std::vector<Shape> Shapes;
    std::vector<Line> Lines;
    std::vector<Label> Labels;
};

/// Draws an endless town from the coordinates alone, so neighbouring tiles and all levels agree.
/// Buildings begin at level 15 and side streets at level 14.
TownTile DrawTown(const TileCoord& coord);

/// What draws the ground of one tile.
using DrawTile = TownTile (*)(const TileCoord& coord);

} // namespace Sandbox::Tiles
