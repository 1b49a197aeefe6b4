#pragma once

#include "engine/base/DateTime.h"
#include "engine/math/Vector.h"
#include "protocol/path/PathFwd.h"

#include <string>

namespace Tavro {

/// One stop of a patrol's path: when it is in a region, until when it may be engaged there, when it leaves, and
/// where it walks next. Every test against the server's clock is strict.
struct MapPathNode {
    MapPathNode() = default;
    /// From the stop that a region's message carries; `regionPosition` is that region's centre in the world.
    MapPathNode(const Corvane::SharedProtos::Path::PathNodeProto& proto, std::string regionId, Vector3 regionPosition);

    bool IsActive() const;
    bool IsInteractable() const;
    bool IsTraveling() const;

    int64_t PathNodeIndex = 0;
    DateTime StartTime;
    DateTime ClosingTime;
    DateTime EndTime;
    bool AllowInteraction = false;
    std::string RegionId;
    std::string NextRegionId; ///< Empty on the last stop.
    Vector3 RegionPosition;   ///< In world units.
    DateTime ArrivalTimeNextRegion;
};

/// A patrol's window and the stop that came with it.
struct MapEnemyPathInfo {
    bool IsActive() const;

    int64_t PatrolId = 0;
    DateTime TimeStart;
    DateTime TimeEnd;
    Tavro::MapPathNode MapPathNode;
};

} // namespace Tavro
