#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"
#include "protocol/map/MapObject.h"

#include <map>
#include <string>

// The map objects around each player: a grid of square regions wherever the phone is, and how fast it moves.

namespace Sandbox {

class Server;

/// `server.State<MapObjects>()`.
struct MapObjects {
    /// Faster than this, between two positions heard, a player is over the spawn speed limit.
    static constexpr double SPAWN_SPEED_LIMIT_METRES_PER_SECOND = 10;
    /// A player heard at the same place for this long is no longer moving.
    static constexpr double STANDING_STILL_SECONDS = 10;
    /// The side of a region in degrees, both ways, and how many regions on each side of the player's a query brings.
    static constexpr double REGION_DEGREES = 0.002;
    static constexpr int REGIONS_AROUND = 2;

    struct Whereabouts {
        double latitude = 0;
        double longitude = 0;
        DateTime movedAt;           ///< When the position last changed.
        double metresPerSecond = 0; ///< From the move before.
    };

    /// The grid region that the place lies in: its id, centre and corners.
    static Protos::Map::ClientMapObjectProto RegionAt(double latitude, double longitude);
    bool IsOverSpeedLimit(const std::string& accountId, DateTime now) const;

    /// By account id; only for players who signed in since the server started.
    std::map<std::string, Whereabouts> players;
    /// Objects that every query brings, besides the grid.
    OrderedMap<std::string, Protos::Map::ClientMapObjectProto> extras;
};

} // namespace Sandbox
