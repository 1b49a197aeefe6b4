#pragma once

#include "engine/object/Object.h"

#include <optional>

namespace Tavro {

struct MissionDetails;

/// The rewards screen's bar of the streak that the rewards shown belong to.
class IStreaksProgressModal : public virtual Object {
public:
    /// Fetches the streaks afresh and shows the one that the mission given belongs to.
    virtual void SetMissionDetails(const std::optional<MissionDetails>& missionDetails) = 0;
};

} // namespace Tavro
