/*
 * Derives the patrol's state by comparing times that implementations supply.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "map/api/regions/beacons/PlayerMapPatrolSummaryInfo.h"

#include <optional>

namespace Tavro {

/// The player's patrol mode. Times are UTC.
class IPlayerMapPatrolInfo {
public:
    virtual ~IPlayerMapPatrolInfo() = default;

    virtual DateTime PatrolStartTime() const = 0;
    virtual DateTime PatrolEndTime() const = 0;
    virtual std::optional<DateTime> SummaryViewedTime() const = 0;
    virtual std::optional<PlayerMapPatrolSummaryInfo> SummaryInfo() const = 0;

    // Start 10:00 with an earlier end of 09:00 means on; an end of 11:00, or equal times, means
    // off.
    bool IsPatrolEnabled() const { return PatrolStartTime() > PatrolEndTime(); }
    // Meaningful only after the patrol ends; before that it is negative.
    Engine::Duration PatrolDuration() const { return PatrolEndTime() - PatrolStartTime(); }
    bool ShouldViewSummary() const { return SummaryViewedTime() && *SummaryViewedTime() < PatrolEndTime(); }
};

} // namespace Tavro
