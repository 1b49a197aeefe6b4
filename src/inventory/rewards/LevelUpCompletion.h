#pragma once

#include "account/api/progression/ProgressionReward.h"
#include "engine/object/Callback.h"
#include "inventory/api/rewards/Reward.h"

#include <optional>
#include <vector>

namespace Tavro {

/// What a level-up or unlock screen hands back as it closes: the rewards it granted, or none.
using LevelUpCompletion = Callback<void(LootBoxRewardType, std::optional<std::vector<Reward>>,
                                        std::optional<std::vector<ProgressionReward>>)>;

} // namespace Tavro
