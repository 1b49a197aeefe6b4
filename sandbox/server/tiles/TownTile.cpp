/*
 * Draws one tile of the generated town by walking the cells of the plan that can reach it and
 * handing their shapes, lines and labels to a TileCanvas. DrawTown makes a new Painter for each
 * tile, which works out its range of cells once and paints rivers and railways, then cells, then
 * streets. Positions are reckoned in blocks on the straight plan and go through Bend just before
 * they reach the canvas. Chance comes from dice seeded by cell, so the order of throws within a
 * cell is part of the result.
 */
#include "sandbox/server/tiles/TownTile.h"

#include "sandbox/server/tiles/TownPlan.h"

#include <cmath>
#include <numbers>

namespace Sandbox::Tiles {

using namespace TownPlan;

namespace {

using Place = TileCanvas::Place;
using Polygon = TileCanvas::Polygon;

constexpr int FIRST_LEVEL_WITH_SIDE_STREETS = 14;
constexpr int FIRST_LEVEL_WITH_BUILDINGS = 15;
/// Curves are drawn in this many straight steps to a block.
constexpr int STEPS = 4;
// A quarter is exact in binary, so loops that add it up land exactly on whole blocks and include
// their last point. A step such as 0.2 would gather rounding errors.
constexpr double STEP = 1.0 / STEPS;
/// From the middle of a street to the nearest wall or lawn, in blocks.
constexpr double VERGE = 0.11;

/// An upright rectangle on the plan.
struct Plot {
    // Plots are built by position, so this order has to stay.
    double West, South, East, North;

    Plot Inset(double u, double v) const { return {West + u, South + v, East - u, North - v}; }

    // Cuts the plot into a grid and returns one cell, counted from the south-west. Lot(0, 1, 3, 4)
    // is the full width of the northernmost quarter.
    Plot Lot(int column, int columns, int row, int rows) const
    {
        const double width = (East - West) / columns;
        const double depth = (North - South) / rows;
        return {West + column * width, South + row * depth, West + (column + 1) * width, South + (row + 1) * depth};
    }

    Polygon Outline() const
    {
        // Counter-clockwise from the south-west, as the canvas wants it, so the sides that follow
        // the corners are south, east, north and west. Only the corners are bent; the sides
        // between them stay straight.
        return {{Bend(West, South)}, {Bend(East, South)}, {Bend(East, North)}, {Bend(West, North)}};
    }

    bool IsFree() const
    {
        // Samples both side walls at five heights, not just the corners, because a railway or a
        // river can pass between them. A block in row 10 of a band runs from 10.11 to 10.89, and
        // its middle sample hits the railway at 10.5.
        for (const double v : {South, (3 * South + North) / 4, (South + North) / 2, (South + 3 * North) / 4, North}) {
            if (!IsBuildable(West, v) || !IsBuildable(East, v))
                return false;
        }
        return true;
    }
};

/// Draws every cell of the plan that can reach one tile.
class Painter {
public:
    // The range is widened by MAX_BEND because a cell can be bent onto the tile from that far
    // outside. A tile from 1000 m to 1600 m covers blocks 8 to 12.8, which gives 7 to 14. The
    // canvas is declared first and so is ready when the other members read it.
    explicit Painter(const TileCoord& coord)
        : m_canvas(coord)
        , m_level(coord.Zoom())
        , m_west(Math::FloorToInt(m_canvas.SouthWest().X / BLOCK_METERS) - MAX_BEND)
        , m_south(Math::FloorToInt(m_canvas.SouthWest().Y / BLOCK_METERS) - MAX_BEND)
        , m_east(Math::CeilToInt((m_canvas.SouthWest().X + m_canvas.Size()) / BLOCK_METERS) + MAX_BEND)
        , m_north(Math::CeilToInt((m_canvas.SouthWest().Y + m_canvas.Size()) / BLOCK_METERS) + MAX_BEND)
    {
    }

    // Take moves the tile out of the canvas, so a Painter can paint once.
    TownTile Paint()
    {
        for (int band = BandOf(m_south); band <= BandOf(m_north); ++band) {
            PaintRiver(band);
            PaintRailway(band);
        }
        // Starts on even coordinates because a park is painted from its south-west cell alone.
        // With m_west at 7, a park that begins at 6 would otherwise be missing.
        for (int v = m_south & ~1; v < m_north; ++v) {
            for (int u = m_west & ~1; u < m_east; ++u)
                PaintCell(u, v);
        }
        for (int v = m_south; v <= m_north; ++v)
            PaintStreet(Axis::East, v, m_west, m_east);
        for (int u = m_west; u <= m_east; ++u)
            PaintStreet(Axis::North, u, m_south, m_north);
        return m_canvas.Take();
    }

private:
    void PaintRiver(int band)
    {
        std::vector<Polygon> water;
        std::vector<Polygon> banks;
        for (double u = m_west; u < m_east; u += STEP) {
            const RiverSection from = River(band, u);
            const RiverSection to = River(band, u + STEP);
            // A strip from one side of the river (-1 south, 1 north), or beyond it, to another.
            const auto strip = [&](int southSide, double southBeyond, int northSide, double northBeyond) -> Polygon {
                // Counter-clockwise from the south-west. The long sides are outline, while the
                // short ones join the next and the previous step and so are not.
                return {{Bend(u, from.Centre + southSide * from.HalfWidth + southBeyond), true},
                        {Bend(u + STEP, to.Centre + southSide * to.HalfWidth + southBeyond), false},
                        {Bend(u + STEP, to.Centre + northSide * to.HalfWidth + northBeyond), true},
                        {Bend(u, from.Centre + northSide * from.HalfWidth + northBeyond), false}};
            };
            water.push_back(strip(-1, 0, 1, 0));
            // The southern bank lies between the water's edge and RIVER_BANK south of it, the
            // northern one likewise on the other side, so banks and water meet without
            // overlapping.
            banks.push_back(strip(-1, -RIVER_BANK, -1, 0));
            banks.push_back(strip(1, 0, 1, RIVER_BANK));
        }
        m_canvas.AddShape({FeatureKind::GRASS, MapLayer::LANDUSE}, banks);
        m_canvas.AddShape({FeatureKind::RIVER, MapLayer::WATER}, water);
    }

    void PaintRailway(int band)
    {
        std::vector<Place> track;
        for (double u = m_west; u <= m_east; u += STEP)
            track.push_back(Bend(u, band * BAND_ROWS + RAILWAY_ROW));
        m_canvas.AddLine({FeatureKind::RAILWAY, MapLayer::TRANSIT}, track);
    }

    void PaintStreet(Axis axis, int line, int first, int last)
    {
        const bool isEast = axis == Axis::East;
        for (int block = first; block < last; ++block) {
            const auto kindAt = [&](int at) { return isEast ? Street(axis, at, line) : Street(axis, line, at); };
            const auto kind = kindAt(block);
            if (!kind || (kind == FeatureKind::MINOR_ROAD && m_level < FIRST_LEVEL_WITH_SIDE_STREETS))
                continue;

            // Joins neighbouring blocks into one line. The block that ends a run has no street,
            // since the kind follows from the line's number and can only give way to none; the
            // outer loop can therefore step over it without losing anything.
            const int start = block;
            while (block < last && kindAt(block) == kind)
                ++block;
            std::vector<Place> course;
            for (double along = start; along <= block; along += STEP)
                course.push_back(isEast ? Bend(along, line) : Bend(line, along));
            // The name comes from the line's number and its axis, not from the block, so a street
            // keeps one name across gaps and tiles.
            m_canvas.AddLine({*kind, MapLayer::ROADS, NameAt(line, isEast, isEast ? "Street" : "Avenue")}, course);
        }
    }

    void PaintCell(int u, int v)
    {
        if (u % 8 == 0 && v % 8 == 0)
            m_canvas.AddLabel({FeatureKind::NEIGHBORHOOD, MapLayer::PLACES, NameAt(u, v, "Quarter")}, Bend(u + 0.5, v));
        // All four cells of a park skip their block, but only the one with even coordinates paints
        // the park.
        if (!IsInPark(u, v))
            PaintBlock(u, v);
        else if (u % 2 == 0 && v % 2 == 0)
            PaintPark(u, v);
    }

    void PaintPark(int u, int v)
    {
        Random dice = Dice(Purpose::Block, u, v);
        PaintLawn(dice.NextDouble() < 0.25 ? FeatureKind::FOREST : FeatureKind::PARK,
                  Plot{double(u), double(v), u + 2.0, v + 2.0}.Inset(VERGE, VERGE));
        m_canvas.AddLabel({FeatureKind::PARK, MapLayer::POIS, NameAt(u, v, "Park")}, Bend(u + 1, v + 1));

        constexpr int CORNERS = 24;
        const double phase = dice.NextDouble() * 6;
        const auto around = [&](int corner, double radius) {
            // The modulo makes corner 24 the very same point as corner 0, which closes the lake
            // and the walk without a gap.
            const double angle = 2 * std::numbers::pi * (corner % CORNERS) / CORNERS;
            // Stretches the radius by at most 0.16 + 0.09 = 0.25 either way. The walk thus reaches
            // 0.6 * 1.25 = 0.75 blocks from the centre, inside the lawn's edge at 0.89, and stays
            // outside the lake, which is stretched by the same factor.
            radius *= 1 + 0.16 * std::sin(2 * angle + phase) + 0.09 * std::sin(3 * angle + 2 * phase);
            return Bend(u + 1 + radius * std::cos(angle), v + 1 + radius * std::sin(angle));
        };
        std::vector<Polygon> lake;
        std::vector<Place> walk{around(0, 0.6)};
        for (int corner = 0; corner < CORNERS; ++corner) {
            // A fan of triangles around the centre, where a radius of 0 gives the same point for
            // any corner. Only the side along the shore is outline.
            lake.push_back({{around(0, 0), false}, {around(corner, 0.42), true}, {around(corner + 1, 0.42), false}});
            walk.push_back(around(corner + 1, 0.6));
        }
        if (dice.NextDouble() < 0.7)
            m_canvas.AddShape({FeatureKind::LAKE, MapLayer::WATER}, lake);
        // Comes after the last throw of the dice, so a park has the same lake at every level.
        if (m_level < FIRST_LEVEL_WITH_SIDE_STREETS)
            return;

        const TownTile::Line path{FeatureKind::PATH, MapLayer::ROADS};
        m_canvas.AddLine(path, walk);
        const Place gates[] = {Bend(u + 2, v + 1), Bend(u + 1, v + 2), Bend(u, v + 1), Bend(u + 1, v)};
        // Joins each gate to the walk at corners 0, 6, 12 and 18, which lie east, north, west and
        // south of the centre; the gates have to be listed in that order.
        for (int gate = 0; gate < 4; ++gate)
            m_canvas.AddLine(path, std::array{gates[gate], walk[gate * CORNERS / 4]});
    }

    /// In pieces, so that its edges bend with the streets.
    void PaintLawn(FeatureKind kind, const Plot& plot)
    {
        constexpr int PIECES = 4;
        std::vector<Polygon> pieces;
        for (int row = 0; row < PIECES; ++row) {
            for (int column = 0; column < PIECES; ++column) {
                Polygon& piece = pieces.emplace_back(plot.Lot(column, PIECES, row, PIECES).Outline());
                // In the order of the sides in Plot::Outline. Only sides on the rim of the whole
                // lawn count: the piece at row 0, column 0 has its south and west sides marked.
                const bool isOutline[] = {row == 0, column == PIECES - 1, row == PIECES - 1, column == 0};
                for (int side = 0; side < 4; ++side)
                    piece[side].StartsOutline = isOutline[side];
            }
        }
        m_canvas.AddShape({kind, MapLayer::LANDUSE}, pieces);
    }

    void PaintBlock(int u, int v)
    {
        Random dice = Dice(Purpose::Block, u, v);
        const Plot block = Plot{double(u), double(v), u + 1.0, v + 1.0}.Inset(VERGE, VERGE);
        // A block touched by a river or a railway gets 1, which rules out lawns and schools. It
        // can still have terraces or houses, whose plots are tested one by one.
        const double use = block.IsFree() ? dice.NextDouble() : 1;
        if (use < 0.07)
            return PaintLawn(use < 0.04 ? FeatureKind::GARDEN : FeatureKind::PITCH, block);
        // Lawns are already painted by now, so they show at lower levels too; schools, with their
        // pitch, wait for the buildings.
        if (m_level < FIRST_LEVEL_WITH_BUILDINGS)
            return;

        // The throw shifts the density by up to 0.1 either way, which blurs the borders between
        // offices, terraces and houses.
        const double density = Density(u, v) + 0.2 * (dice.NextDouble() - 0.5);
        if (use < 0.11)
            PaintSchool(block, NameAt(u, v, "School"));
        else if (density > 0.72 && block.IsFree())
            PaintOffices(block, dice);
        else if (density > 0.5)
            PaintTerraces(block, dice);
        else
            PaintHouses(block, dice);
    }

    // The main building fills the northern quarter, with a wing south of it at either end and the
    // pitch in the southern half. The block is known to be free here, because one that isn't has a
    // use of 1.
    void PaintSchool(const Plot& block, std::string name)
    {
        PaintBuilding(FeatureKind::SCHOOL, block.Lot(0, 1, 3, 4), 12);
        PaintBuilding(FeatureKind::SCHOOL, block.Lot(0, 4, 2, 4), 8);
        PaintBuilding(FeatureKind::SCHOOL, block.Lot(3, 4, 2, 4), 8);
        PaintLawn(FeatureKind::PITCH, block.Lot(0, 1, 0, 2).Inset(0.06, 0.04));
        m_canvas.AddLabel({FeatureKind::SCHOOL, MapLayer::POIS, std::move(name)}, Bend(block.West, block.North));
    }

    void PaintOffices(const Plot& block, Random& dice)
    {
        for (int row = 0; row < 2; ++row) {
            const int columns = dice.Range(1, 4);
            for (int column = 0; column < columns; ++column) {
                const double gap = 0.015 + 0.035 * dice.NextDouble();
                PaintBuilding(FeatureKind::COMMERCIAL, block.Lot(column, columns, row, 2).Inset(0.02, gap),
                              dice.Range(18, 60));
            }
        }
    }

    /// Wall to wall around a yard.
    void PaintTerraces(const Plot& block, Random& dice)
    {
        constexpr int LOTS = 4;
        for (int row = 0; row < LOTS; ++row) {
            for (int column = 0; column < LOTS; ++column) {
                // Lets through the outer ring, 12 of the 16 lots, and leaves the inner four as the
                // yard. The dice are thrown for lots on the ring only, since the test below stops
                // at the first true part.
                const bool facesStreet = row % (LOTS - 1) == 0 || column % (LOTS - 1) == 0;
                if (!facesStreet || dice.NextDouble() < 0.1)
                    continue;
                Plot lot = block.Lot(column, LOTS, row, LOTS).Inset(0.006, 0.006);
                const double backyard = 0.06 * dice.NextDouble();
                // Shortens the lot on the side towards the yard and leaves the street front in
                // line. Corner lots belong to the rows, so they are shortened from north or south.
                if (row % (LOTS - 1) == 0)
                    row == 0 ? lot.North -= backyard : lot.South += backyard;
                else
                    column == 0 ? lot.East -= backyard : lot.West += backyard;
                PaintBuilding(FeatureKind::RETAIL, lot, dice.Range(9, 20));
            }
        }
    }

    void PaintHouses(const Plot& block, Random& dice)
    {
        constexpr int ROWS = 4;
        // The test below divides by columns - 1, so there must be at least two columns.
        const int columns = dice.Range(4, 6);
        for (int row = 0; row < ROWS; ++row) {
            for (int column = 0; column < columns; ++column) {
                const bool facesStreet = row % (ROWS - 1) == 0 || column % (columns - 1) == 0;
                if (!facesStreet || dice.NextDouble() < 0.14)
                    continue;
                // Both insets are thrown in statements of their own, which fixes their order; C++
                // leaves the order of a call's arguments open. With 6 columns a lot is 0.78 / 6 =
                // 0.13 wide, and the widest inset of 0.045 on each side still leaves 0.04.
                const double side = 0.02 + 0.025 * dice.NextDouble();
                const double front = 0.025 + 0.03 * dice.NextDouble();
                PaintBuilding(FeatureKind::RESIDENTIAL, block.Lot(column, columns, row, ROWS).Inset(side, front),
                              dice.Range(5, 10));
            }
        }
    }

    // Leaves out a building whose plot meets a river, its banks or a railway, so callers can fill
    // a block without checking each lot. The dice have been thrown by then, so the other buildings
    // don't change.
    void PaintBuilding(FeatureKind kind, const Plot& plot, int heightMeters)
    {
        if (plot.IsFree())
            m_canvas.AddShape({kind, MapLayer::BUILDINGS, heightMeters}, std::array{plot.Outline()});
    }

    TileCanvas m_canvas;
    int m_level;
    // In blocks on the plan, not in metres.
    int m_west, m_south, m_east, m_north;
};

} // namespace

TownTile DrawTown(const TileCoord& coord)
{
    return Painter(coord).Paint();
}

} // namespace Sandbox::Tiles
