#pragma once

#include "protocol/player/PlayerProgression.h"

namespace Tavro {

/// Where the player, or one robot, stands on a progression track.
struct PlayerProgressionInventoryRecord {
    int64_t XP = 0;
    int32_t Level = 0;
    Corvane::SharedProtos::Player::PlayerProgressionTrackType Track{};
};

} // namespace Tavro
