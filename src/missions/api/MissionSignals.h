#pragma once

#include "engine/base/Namespaces.h"

#include <cstdint>
#include <memory>

// Signals about missions and bounty boards.

namespace Tavro {

class BountyBoardDetails;

struct BountyBoardDidUpdateSignal {
    std::shared_ptr<BountyBoardDetails> BountyBoard;
};

struct MissionDidTurnInSignal {
    int64_t MissionID = 0;
};

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct BountyBoardTierDidCompleteSignal;
struct MissionDidFinishCollectingRewardsSignal;
struct MissionsDidUpdateSignal;

} // namespace Tavro
