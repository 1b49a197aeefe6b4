/*
 * Decides what stands where in the town, from sines and from dice seeded by the cell. Every
 * function depends on its arguments alone, so neighbouring tiles and different zooms agree on
 * whatever they share. Streets and parks both consult the river, and streets also consult the
 * parks, so a change to one moves the others.
 */
#include "sandbox/server/tiles/TownPlan.h"

#include <cmath>

namespace Sandbox::Tiles::TownPlan {

namespace {

constexpr int BLOCKS_BETWEEN_MAIN_ROADS = 4;
constexpr double RIVER_ROW = 6;
constexpr double RAILWAY_CLEARANCE = 0.09;
constexpr double PARK_SHARE = 0.17;
constexpr double MISSING_STREET_SHARE = 0.13;

constexpr std::string_view NAMES[] = {
    "Alder",    "Bellfounder", "Cinder",  "Dovecote", "Elm",    "Foundry", "Garnet",  "Heron",
    "Ironside", "Juniper",     "Kiln",    "Lantern",  "Mill",   "Nettle",  "Orchard", "Pewter",
    "Quarry",   "Rook",        "Saddler", "Tanner",   "Upland", "Vine",    "Willow",  "Yew",
};

bool IsOnRiver(double u, double v, double margin)
{
    const RiverSection river = River(BandOf(v), u);
    return std::abs(v - river.Centre) < river.HalfWidth + margin;
}

bool MeetsRiver(Axis axis, int u, int v)
{
    // Nine samples, an eighth of a block apart, including both ends of the street's block.
    for (double along = 0; along <= 1; along += 0.125) {
        if (axis == Axis::East ? IsOnRiver(u + along, v, 0.08) : IsOnRiver(u, v + along, 0.08))
            return true;
    }
    return false;
}

} // namespace

TileCanvas::Place Bend(double u, double v)
{
    using std::sin;
    // The amplitudes add up to 0.91 here and 0.94 below, which keeps the shift under MAX_BEND;
    // larger ones need a larger MAX_BEND, or tiles would miss cells at their edges.
    const double east = 0.34 * sin(0.41 * v + 1.3) + 0.40 * sin(0.15 * v + 0.19 * u) + 0.17 * sin(1.1 * u);
    const double north = 0.36 * sin(0.37 * u) + 0.45 * sin(0.13 * u - 0.17 * v + 2) + 0.13 * sin(1.3 * v);
    return {(u + east) * BLOCK_METERS, (v + north) * BLOCK_METERS};
}

Random Dice(Purpose purpose, int u, int v)
{
    // The casts keep negative coordinates distinct: each fills its own 32 bits.
    Random cell(uint64_t(uint32_t(u)) << 32 | uint32_t(v));
    return Random(Random(cell.NextUInt64() + uint64_t(purpose)).NextUInt64());
}

int BandOf(double v)
{
    return Math::FloorToInt(v / BAND_ROWS);
}

RiverSection River(int band, double u)
{
    // The centre strays at most 0.85 + 0.45 = 1.3 rows from row 6 of the band, so the river stays
    // clear of the railway at 10.5.
    const double meander = 0.85 * std::sin(0.62 * u + band) + 0.45 * std::sin(0.23 * u + 2 * band);
    return {band * BAND_ROWS + RIVER_ROW + meander, 0.27 + 0.06 * std::sin(0.9 * u)};
}

bool IsBuildable(double u, double v)
{
    return !IsOnRiver(u, v, RIVER_BANK + 0.03) && std::abs(v - BandOf(v) * BAND_ROWS - RAILWAY_ROW) > RAILWAY_CLEARANCE;
}

bool IsInPark(int u, int v)
{
    // Clearing the lowest bit rounds down to the park's even corner, also below zero (-3 gives
    // -4). Parks starting at rows 4, 6 and 10 of a band are ruled out, for the river and the
    // railway.
    const int row = (v & ~1) - BandOf(v) * BAND_ROWS;
    const bool isTaken = std::abs(row + 1 - RIVER_ROW) < 2 || std::abs(row + 1 - RAILWAY_ROW) < 1;
    return !isTaken && Dice(Purpose::Park, u & ~1, v & ~1).NextDouble() < PARK_SHARE;
}

double Density(int u, int v)
{
    return 0.5 + 0.27 * std::sin(0.47 * u + 0.13 * v) + 0.23 * std::sin(0.41 * v - 0.17 * u + 1);
}

std::optional<FeatureKind> Street(Axis axis, int u, int v)
{
    const int line = axis == Axis::East ? v : u;
    // Has to come before the main roads, since every multiple of 16 is also one of 4. Neither kind
    // is checked against the river, so both cross it.
    if (axis == Axis::East && line % BAND_ROWS == 0)
        return FeatureKind::HIGHWAY;
    if (line % BLOCKS_BETWEEN_MAIN_ROADS == 0)
        return FeatureKind::MAJOR_ROAD;

    // Parks start at even coordinates, so just the odd lines run through the middle of one.
    const bool crossesPark = line % 2 != 0 && IsInPark(u, v);
    const Purpose purpose = axis == Axis::East ? Purpose::EastStreet : Purpose::NorthStreet;
    if (crossesPark || MeetsRiver(axis, u, v) || Dice(purpose, u, v).NextDouble() < MISSING_STREET_SHARE)
        return std::nullopt;
    return FeatureKind::MINOR_ROAD;
}

std::string NameAt(int u, int v, std::string_view noun)
{
    return fmt::format("{} {}", Dice(Purpose::Name, u, v).Pick(NAMES), noun);
}

} // namespace Sandbox::Tiles::TownPlan
