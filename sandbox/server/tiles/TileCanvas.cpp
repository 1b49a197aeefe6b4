/*
 * Collects the shapes, lines and labels of one tile, given in projected metres, cutting them to
 * the tile's square. Each place is first turned into tile units, then clipped against the four
 * borders, and rounded to whole units only at the end, so that the cuts are computed at full
 * precision. What is left of an item is appended to the one tile that the canvas holds, and items
 * with nothing left add nothing.
 */
#include "sandbox/server/tiles/TileCanvas.h"

#include "map/tiles/coordinates/Projections.h"

#include <algorithm>
#include <cmath>

namespace Sandbox::Tiles {

namespace {

using Place = TileCanvas::Place;
using Polygon = TileCanvas::Polygon;

constexpr double WORLD_SIZE = Veltrix::Platform::Maps::Internal::Wgs84Datum::EQUATORIAL_CIRCUMFERENCE;

/// One side of the tile.
struct Border {
    double Place::* Axis;
    double Limit;
    double Inward;

    // Zero on the border and positive towards the tile's inside, whichever side this is.
    double Depth(Place place) const { return (place.*Axis - Limit) * Inward; }

    Place Crossing(Place from, Place to) const
    {
        // Needs the ends on different sides, or the divisor could be zero. From X = -10 to X = 30
        // at the limit 0, t is -10 / -40 = 0.25, which lands on X = 0.
        const double t = Depth(from) / (Depth(from) - Depth(to));
        return {std::lerp(from.X, to.X, t), std::lerp(from.Y, to.Y, t)};
    }
};

constexpr Border BORDERS[] = {
    {&Place::X, 0, 1}, {&Place::Y, 0, 1}, {&Place::X, TownTile::EXTENT, -1}, {&Place::Y, TownTile::EXTENT, -1}};

TownTile::Point Snap(Place place)
{
    // The cast checks no range, so places must be brought within the tile first.
    return {static_cast<int16_t>(std::lround(place.X)), static_cast<int16_t>(std::lround(place.Y))};
}

/// The cut is no outline, so a building that two tiles share gets no wall there.
Polygon Clip(const Polygon& polygon, const Border& border)
{
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const TileCanvas::Corner& corner = polygon[i];
        const Place next = polygon[(i + 1) % polygon.size()].At;
        const bool isInside = border.Depth(corner.At) >= 0;
        if (isInside)
            kept.push_back(corner);
        // The edge to the next corner crosses the border. On the way out the new corner starts the
        // cut, which is no outline; on the way in it continues the old edge and keeps that edge's
        // flag.
        if (isInside != (border.Depth(next) >= 0))
            kept.push_back({border.Crossing(corner.At, next), !isInside && corner.StartsOutline});
    }
    return kept;
}

// Shortens the segment in place, one border after another, and returns false once it lies wholly
// beyond one; the ends may then be already changed.
bool Clip(Place& from, Place& to)
{
    for (const Border& border : BORDERS) {
        const bool startsOutside = border.Depth(from) < 0;
        const bool endsOutside = border.Depth(to) < 0;
        if (startsOutside && endsOutside)
            return false;
        if (startsOutside || endsOutside)
            (startsOutside ? from : to) = border.Crossing(from, to);
    }
    return true;
}

// Spreads triangles from corner 0, which fits convex pieces. Bits 0, 1 and 2 mark a triangle's
// three sides as outline; the inner diagonals stay unmarked. A fully outlined square gives the
// masks 3 and 6. Fewer than three corners add nothing.
void AppendFan(TownTile::Shape& shape, const Polygon& polygon)
{
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        shape.Triangles.insert(shape.Triangles.end(),
                               {Snap(polygon[0].At), Snap(polygon[i].At), Snap(polygon[i + 1].At)});
        const bool first = i == 1 && polygon[0].StartsOutline;
        const bool last = i + 2 == polygon.size() && polygon.back().StartsOutline;
        shape.ExteriorEdges.push_back(uint8_t(first | polygon[i].StartsOutline << 1 | last << 2));
    }
}

} // namespace

// The origin is the tile's south-west corner, hence Y + 1: tile rows count southwards from the
// top, while projected metres and tile units grow northwards.
TileCanvas::TileCanvas(const TileCoord& coord)
    : m_tile{coord}
    , m_size(std::ldexp(WORLD_SIZE, -coord.Zoom()))
    , m_origin{coord.X() * m_size - WORLD_SIZE / 2, WORLD_SIZE / 2 - (coord.Y() + 1) * m_size}
{
}

Place TileCanvas::ToTileUnits(Place place) const
{
    return {(place.X - m_origin.X) / m_size * TownTile::EXTENT, (place.Y - m_origin.Y) / m_size * TownTile::EXTENT};
}

// True only when all places lie beyond the same border, so false does not prove a hit: a line may
// still pass outside a corner.
bool TileCanvas::Misses(std::span<const Place> places) const
{
    for (const Border& border : BORDERS) {
        const auto isBeyond = [&](Place place) { return border.Depth(ToTileUnits(place)) < 0; };
        if (std::ranges::all_of(places, isBeyond))
            return true;
    }
    return false;
}

void TileCanvas::AddShape(TownTile::Shape shape, std::span<const Polygon> pieces)
{
    for (Polygon polygon : pieces) {
        for (Corner& corner : polygon)
            corner.At = ToTileUnits(corner.At);
        for (const Border& border : BORDERS) {
            // A piece wholly inside this border skips the cut and its copy.
            if (std::ranges::any_of(polygon, [&](const Corner& corner) { return border.Depth(corner.At) < 0; }))
                polygon = Clip(polygon, border);
        }
        AppendFan(shape, polygon);
    }
    if (!shape.Triangles.empty())
        m_tile.Shapes.push_back(std::move(shape));
}

void TileCanvas::AddLine(const TownTile::Line& line, std::span<const Place> places)
{
    // Marks where this call's strips begin, so that it never extends a line added earlier.
    const size_t firstStrip = m_tile.Lines.size();
    for (size_t i = 1; i < places.size(); ++i) {
        Place from = ToTileUnits(places[i - 1]);
        Place to = ToTileUnits(places[i]);
        if (!Clip(from, to) || Snap(from) == Snap(to))
            continue;
        // A new strip starts where the line comes back into the tile away from where it left.
        // Segments dropped for rounding to a single point do not break the strip, as the next one
        // starts at the same rounded point.
        if (m_tile.Lines.size() == firstStrip || m_tile.Lines.back().Points.back() != Snap(from))
            m_tile.Lines.emplace_back(line).Points = {Snap(from)};
        m_tile.Lines.back().Points.push_back(Snap(to));
    }
}

void TileCanvas::AddLabel(TownTile::Label label, Place place)
{
    const Place at = ToTileUnits(place);
    // The far borders are excluded, so a label on the edge between two tiles goes to just one of
    // them.
    if (at.X < 0 || at.Y < 0 || at.X >= TownTile::EXTENT || at.Y >= TownTile::EXTENT)
        return;
    label.Position = Snap(at);
    m_tile.Labels.push_back(std::move(label));
}

} // namespace Sandbox::Tiles
