#pragma once

#include <cstdint>

namespace Tavro {

/// The mission that a grant belongs to, so that its streak can be shown beside the rewards.
struct MissionDetails {
    bool operator==(const MissionDetails&) const = default;

    int64_t MissionId = 0;
};

} // namespace Tavro
