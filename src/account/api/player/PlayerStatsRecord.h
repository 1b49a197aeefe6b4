#pragma once

#include "account/api/player/PlayerSocialStats.h"

#include <optional>

namespace Tavro {

/// The player's own lifetime counters.
struct PlayerStatsRecord {
    std::optional<Tavro::PlayerSocialStats> PlayerSocialStats;
};

struct PlayerStatsRecordDidUpdateSignal {
    Tavro::PlayerStatsRecord PlayerStatsRecord;
};

} // namespace Tavro
