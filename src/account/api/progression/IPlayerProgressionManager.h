#pragma once

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "engine/object/Callback.h"

namespace Tavro {

struct LevelUpResult;
struct LevelUpTrackResult;

/// Where the player stands on one track. Amounts of XP are totals.
struct PlayerProgressionInfo {
    int64_t NextLevelXPRequirement() const { return RequirementOf(CurrentLevel + 1); }
    int64_t SubsequentLevelXPRequirement() const { return RequirementOf(CurrentLevel + 2); }
    /// Of the level below the current one; at level 1 there is none, so it is what the player has.
    int64_t PreviousLevelXPRequirement() const { return RequirementOf(CurrentLevel - 1); }
    /// The level that the recorded XP reaches by the table, counted from 1 whatever level the record holds.
    int32_t EffectiveLevelFromXP() const
    {
        int32_t level = 1;
        while (true) {
            const auto next = Template.TryGetRequiredXPForLevel(level + 1);
            if (!next || CurrentXP < *next)
                return level;
            ++level;
        }
    }
    /// Two above the table's last level: the highest level reached is one less.
    int32_t MaxLevel() const { return static_cast<int32_t>(Template.RequiredXPs.size()) + 2; }
    bool IsMaxlevel() const { return CurrentLevel >= MaxLevel(); }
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
    /// Of a robot's track; false for a robot without one.
    virtual bool CanLevelUp(Protos::Common::Character character) const = 0;
    /// The templates have the track and mark it as the player's own.
    virtual bool IsPlayerTrack(Protos::Player::PlayerProgressionTrackType trackType) const = 0;

    /// 0 for a robot without progression.
    virtual int32_t GetCurrentLevel(Protos::Common::Character character) const = 0;
    /// The highest rank of the robot's loadout template.
    virtual std::optional<int32_t> TryGetMaxRank(Protos::Common::Character character) const = 0;
    /// The highest rank that the robot's level allows.
    virtual std::optional<int32_t> TryGetCurrentlySupportedRank(Protos::Common::Character character) const = 0;
    /// The level at which the next rank unlocks, while it lies above the robot's level.
    virtual std::optional<int32_t> TryGetNextRankUpgradeLevel(Protos::Common::Character character) const = 0;
    /// The supported rank and the fraction of the way to the next one. Where two ranks unlock at one level the rank
    /// holds the robot's level and the answer is false; without the robot's track or loadout it holds 0.
    virtual bool TryGetPreciseRank(Protos::Common::Character character, float& rank) const = 0;
    /// The upgrade points granted on reaching the level, counted from 1.
    virtual std::optional<int32_t>
    TryGetAcquiredUpgradePointsForLevel(Protos::Player::PlayerProgressionTrackType trackType, int32_t level) const = 0;
    /// The track's requirement for the level, as a count of points; none beyond the track's levels.
    virtual std::optional<int32_t>
    TryGetRequiredUpgradePointsForLevel(Protos::Player::PlayerProgressionTrackType trackType, int32_t level) const = 0;
    /// Asks the server to grant the levels that the track's XP reaches.
    virtual void LevelUpTrack(Protos::Player::PlayerProgressionTrackType trackType,
                              Callback<void(const LevelUpTrackResult&)> callback) = 0;
    /// The same for the player's own tracks.
    virtual void LevelUpPlayer(Callback<void(const LevelUpResult&)> callback) = 0;
    /// The same for every track.
    virtual void LevelUpAll(Callback<void(const LevelUpResult&)> callback) = 0;
};

} // namespace Tavro
