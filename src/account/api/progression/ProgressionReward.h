#pragma once

#include "protocol/Protos.h"
#include "protocol/player/PlayerProgression.h"

namespace Tavro {

/// What a level-up grants beside loot: upgrade points for a robot's track.
struct ProgressionReward {
    enum class Type : int32_t { None, BotUpgradePoint };

    ProgressionReward() = default;
    ProgressionReward(Protos::Player::PlayerProgressionTrackType trackType, int32_t amount)
        : RewardType(Type::BotUpgradePoint)
        , UpgradePointTrackType(trackType)
        , Amount(amount)
    {
    }
    bool operator==(const ProgressionReward&) const = default;

    Type RewardType = Type::None;
    Protos::Player::PlayerProgressionTrackType UpgradePointTrackType{};
    int32_t Amount = 0;
};

} // namespace Tavro
