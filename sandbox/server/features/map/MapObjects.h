#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"
#include "protocol/map/MapObject.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The map objects around each player: the S2 cells around wherever the phone is, each a region, how fast it moves,
// and when each player was last heard in each region.

namespace Sandbox {

class Server;
struct Call;

/// `server.State<MapObjects>()`.
struct MapObjects {
    /// Faster than this, between two positions heard, a player is over the spawn speed limit.
    static constexpr double SPAWN_SPEED_LIMIT_METRES_PER_SECOND = 10;
    /// A player heard at the same place for this long is no longer moving.
    static constexpr double STANDING_STILL_SECONDS = 10;
    /// The S2 level of the cells that are regions (about 250 m across), and how many rings of cells around the
    /// player's a query brings: about a kilometre each way. The rings are square in the cells' own grid, which is
    /// skewed against north and east, so it takes four for their corners to hold every region that the map's game
    /// area shows around the player (about 780 m each way). With two, the regions at the game area's edge came only
    /// once the player had walked towards them, and the map at home showed more of them after a walk than before it.
    static constexpr int REGION_LEVEL = 15;
    static constexpr int REGIONS_AROUND = 4;

    struct Whereabouts {
        double latitude = 0;
        double longitude = 0;
        DateTime movedAt;           ///< When the position last changed.
        double metresPerSecond = 0; ///< From the move before.
    };

    /// The id of the region's cell that the place lies in.
    static uint64_t CellAt(double latitude, double longitude);
    /// The cell of a region's id, "region/<cell token>"; none for an id that names no region's cell.
    static std::optional<uint64_t> CellOf(std::string_view regionId);
    /// The region of a cell: its id, centre and corners.
    static Protos::Map::ClientMapObjectProto Region(uint64_t cell);
    /// The region that the place lies in.
    static Protos::Map::ClientMapObjectProto RegionAt(double latitude, double longitude);
    /// Of the four cells that share an edge with this one, the one whose centre lies furthest north.
    static uint64_t NorthOf(uint64_t cell);
    /// The cell's centre, latitude and longitude in degrees.
    static std::pair<double, double> CentreOf(uint64_t cell);
    /// Hears where the account's phone is, as each exchange of its plugin tells.
    static void Hear(Server& server, const std::string& accountId, double latitude, double longitude);
    bool IsOverSpeedLimit(const std::string& accountId, DateTime now) const;
    /// When a player other than that account was last heard in the region of that id; none when none was.
    std::optional<DateTime> LastOtherPlayerHeardIn(std::string_view regionId, const std::string& accountId) const;
    /// Lists the enemies standing in a cell's region into it, as every reply that carries the region does; one the
    /// player has beaten comes with its encounter completed.
    static void AddEnemies(Call& call, Protos::Map::ClientMapObjectProto& region);

    /// By account id; only for players who signed in since the server started.
    std::map<std::string, Whereabouts> players;
    /// By region cell, then account id: when that player's phone was last heard in the cell.
    std::map<uint64_t, std::map<std::string, DateTime>> heard;
    /// Objects that every query brings, besides the cells.
    OrderedMap<std::string, Protos::Map::ClientMapObjectProto> extras;
    /// Enemies standing in a cell's region, by the region's id: every query lists them with their region.
    OrderedMap<std::string, std::vector<Protos::Map::CharacterMapObjectProto>> enemies;
};

} // namespace Sandbox
