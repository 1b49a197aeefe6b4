#pragma once

#include "missions/api/MissionDetails.h"
#include "protocol/mission/MissionRpcFwd.h"

#include <optional>
#include <vector>

namespace Tavro {

/// The streak missions, as one reply listed them.
struct GetStreaksResult {
    std::optional<std::vector<MissionDetails>> MissionDetails; ///< None when the reply had no missions.
    Corvane::SharedProtos::Mission::GetStreakMissionsOutProto_Status Status{};
};
} // namespace Tavro
