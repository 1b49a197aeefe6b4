#pragma once

#include "engine/base/Random.h"
#include "sandbox/server/tiles/TileCanvas.h"

#include <optional>

/// Where things are in the town. It is planned on a square grid, one block to a cell, u east and v north;
/// `Bend` then lays the grid on the ground, which is what makes the streets curve.
namespace Sandbox::Tiles::TownPlan {

constexpr double BLOCK_METERS = 125;
/// `Bend` moves nothing further than this many blocks.
constexpr int MAX_BEND = 1;
/// Each band of this many rows has one highway, one river and one railway.
constexpr int BAND_ROWS = 16;
constexpr double RAILWAY_ROW = 10.5;
/// The green strip on either side of a river.
constexpr double RIVER_BANK = 0.16;

enum class Axis { East, North };

/// What a die is thrown for; each purpose has its own sequence in each cell.
enum class Purpose { EastStreet, NorthStreet, Park, Block, Name };

/// A river where it crosses one column.
struct RiverSection {
    double Centre;
    double HalfWidth;
};

TileCanvas::Place Bend(double u, double v);
Random Dice(Purpose purpose, int u, int v);
int BandOf(double v);
RiverSection River(int band, double u);

/// False on the rivers, their banks and the railways.
bool IsBuildable(double u, double v);
/// Parks cover two by two blocks, from even coordinates.
bool IsInPark(int u, int v);
/// From about 0 in the suburbs to about 1 downtown.
double Density(int u, int v);
/// The street, if any, that leaves a crossing along the axis.
std::optional<FeatureKind> Street(Axis axis, int u, int v);
std::string NameAt(int u, int v, std::string_view noun);

} // namespace Sandbox::Tiles::TownPlan
