#pragma once

#include "protocol/Protos.h"

namespace Corvane::SharedProtos::Settings {
struct PlayerStatUnlockConditionProto;
}

namespace Tavro {

/// The count of the player's that an unlock waits for.
enum class PlayerStatUnlockCondition : int32_t {
    None,
    ExplorationTotalTimesVisited,
    ExplorationTotalTimesRevealed,
    ExplorationTotalTimesClaimed,
    ExplorationTotalTimesFortified,
    ExplorationTotalUniqueRegionsClaimed,
    ExplorationTotalUniqueRegionsFortified,
    CombatWins,
    CombatLosses,
    SocialGiftsSent,
};

PlayerStatUnlockCondition GetCondition(const Protos::Settings::PlayerStatUnlockConditionProto& proto);

} // namespace Tavro
