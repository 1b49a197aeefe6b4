#pragma once

#include "inventory/rewards/Reward.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

/// A region that the player walked into was revealed for them.
struct MapRegionDidRevealSignal {
    std::string RegionId;
    std::vector<Reward> Rewards;
};

/// A claim that the player's walk set off has ended; it carries no rewards when it failed.
struct MapRegionDidClaimSignal {
    std::string RegionID;
    std::optional<std::vector<Reward>> Rewards;
};

/// The rewards of a point of interest were collected.
struct DidCollectRegionRewardsSignal {
    std::vector<Reward> Rewards;
};

} // namespace Tavro
