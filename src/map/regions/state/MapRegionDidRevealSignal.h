#pragma once

#include "inventory/api/rewards/Reward.h"

#include <string>
#include <vector>

namespace Tavro {

/// The player revealed a region, and got these rewards for it.
struct MapRegionDidRevealSignal {
    std::string RegionId;
    std::vector<Reward> Rewards;
};

} // namespace Tavro
