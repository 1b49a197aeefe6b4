#pragma once

#include "account/player/IPlayerGameMasterTemplates.h"

namespace Tavro {

/// Where the player stands on one track. Amounts of XP are totals.
struct PlayerProgressionInfo {
    int64_t NextLevelXPRequirement() const { return RequirementOf(CurrentLevel + 1); }
    int64_t SubsequentLevelXPRequirement() const { return RequirementOf(CurrentLevel + 2); }
    /// Beyond the table it is what the player has.
    int64_t RequirementOf(int32_t level) const { return Template.TryGetRequiredXPForLevel(level).value_or(CurrentXP); }
    /// The recorded XP reaches the next level, which the server grants once it is asked to.
    bool CanLevelUp() const
    {
        const auto next = Template.TryGetRequiredXPForLevel(CurrentLevel + 1);
        return next && CurrentXP >= *next;
    }

    PlayerProgressionData Template;
    int64_t CurrentXP = 0;
    int32_t CurrentLevel = 0;
};

/// Levels and XP, by track.
class IPlayerProgressionManager : public virtual Object {
public:
    /// None for a track without a template.
    virtual std::optional<PlayerProgressionInfo>
    TryGetProgressionInfo(Protos::Player::PlayerProgressionTrackType trackType) const = 0;
    /// Of a robot's track; none for a robot without one.
    virtual std::optional<PlayerProgressionInfo> TryGetProgressionInfo(Protos::Common::Character character) const = 0;
    virtual bool CanLevelUp(Protos::Player::PlayerProgressionTrackType trackType) const = 0;
};

} // namespace Tavro
