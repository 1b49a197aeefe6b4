#pragma once

#include "missions/api/Mission.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

/// What is shown of one progression of a mission.
struct MissionProgressionDisplay {
    explicit MissionProgressionDisplay(const Corvane::SharedProtos::Mission::MissionProgressionDisplayProto& proto);

    bool HasTieredRewards() const { return !MissionRewardTiers.empty(); }
    bool IsFinished() const { return CurrentValue >= EndValue; }

    std::string Description;
    int32_t CurrentValue = 0;
    int32_t EndValue = 0;
    std::vector<MissionRewardTier> MissionRewardTiers;
    std::optional<Corvane::SharedProtos::Mission::MissionIconProto> Icon;
};

/// A mission as a short entry of a list.
struct MissionListDisplay {
    explicit MissionListDisplay(const Corvane::SharedProtos::Mission::MissionListDisplayProto& proto);

    int64_t MissionId = 0;
    std::string Title; ///< A text id.
    std::string Icon;
    int64_t TimeLimitMs = 0; ///< The deadline in Unix milliseconds; 0 for none.
};

/// What the screens show of a mission. Two displays are equal when they show one mission at the same progress.
struct MissionDisplay {
    explicit MissionDisplay(const Corvane::SharedProtos::Mission::MissionDisplayProto& proto);

    bool HasTimeLimit() const { return TimeLimit != 0; }
    /// Empty when the mission gives nothing.
    std::vector<Reward> Rewards() const;
    bool operator==(const MissionDisplay& other) const;

    int64_t MissionId = 0;
    std::string Title;       ///< A text id.
    std::string Description; ///< A text id.
    std::vector<MissionProgressionDisplay> SuccessProgressions;
    std::vector<MissionProgressionDisplay> FailureProgressions;
    Corvane::SharedProtos::Common::LootProto RewardLoot;
    int64_t TimeLimit = 0; ///< The deadline in Unix milliseconds; 0 for none.
    bool IsDismissable = false;
    bool IsCompleted = false;
    std::optional<Corvane::SharedProtos::Mission::MissionIconProto> MissionIcon;
};

} // namespace Tavro
