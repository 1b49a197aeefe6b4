#pragma once

#include "engine/object/Callback.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tavro {

class Reward;
struct ProgressionReward;
enum class LootBoxRewardType : int32_t;

/// What a level-up or unlock screen hands back as it closes: the rewards it granted, or none.
using LevelUpCompletion = Callback<void(LootBoxRewardType, std::optional<std::vector<Reward>>,
                                        std::optional<std::vector<ProgressionReward>>)>;

} // namespace Tavro
