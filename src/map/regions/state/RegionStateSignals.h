#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

class Reward;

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
