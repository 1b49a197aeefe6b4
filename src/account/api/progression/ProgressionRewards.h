#pragma once

#include "inventory/api/rewards/Reward.h"

#include <vector>

namespace Tavro {

/// What one level of one track granted.
struct ProgressionRewards {
    ProgressionRewards() = default;
    /// An absent message gives no rewards, level 0 and no track.
    explicit ProgressionRewards(const Corvane::SharedProtos::Common::LevelUpRewardsProto* proto);

    std::vector<Reward> Rewards;
    int32_t Level = 0;
    Corvane::SharedProtos::Player::PlayerProgressionTrackType TrackType{};
};

} // namespace Tavro
