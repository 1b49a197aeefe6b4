#pragma once

#include "missions/api/Mission.h"
#include "missions/api/MissionDisplay.h"

#include <cstdint>
#include <optional>

namespace Tavro {

/// A mission with what the server shows of it. A grant may name only the mission's id, so that its streak can be
/// shown beside the rewards.
struct MissionDetails {
    MissionDetails() = default;
    explicit MissionDetails(int64_t missionId)
        : MissionId(missionId)
    {
    }
    explicit MissionDetails(const Corvane::SharedProtos::Mission::MissionDetailsProto& proto);

    bool operator==(const MissionDetails&) const = default;

    /// None when the server sent the mission without its display.
    std::optional<Tavro::MissionDisplay> MissionDisplay;
    int64_t MissionId = 0;
    std::optional<Tavro::Mission> Mission;
};

} // namespace Tavro
