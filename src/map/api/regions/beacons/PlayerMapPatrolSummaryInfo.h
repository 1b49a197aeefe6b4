#pragma once

#include "core/api/util/Length.h"

#include <cstdint>

namespace Tavro {

/// What a patrol achieved.
struct PlayerMapPatrolSummaryInfo {
    int32_t PlacedBeaconCount = 0;
    Length TravelledDistance; ///< Zero without a fitness record.
};

} // namespace Tavro
