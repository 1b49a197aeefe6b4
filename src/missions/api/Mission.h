#pragma once

#include "inventory/api/costs/Cost.h"
#include "protocol/mission/Mission.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavro {

class Reward;

/// One record per message, in order.
template <class T, class Proto>
std::vector<T> BuildEach(const std::vector<Proto>& protos)
{
    std::vector<T> built;
    built.reserve(protos.size());
    for (const Proto& proto : protos)
        built.emplace_back(proto);
    return built;
}

/// One reward per loot item, in order.
std::vector<Reward> RewardsOf(const Corvane::SharedProtos::Common::LootProto& loot);

/// One reward step along a progression.
struct MissionRewardTier {
    explicit MissionRewardTier(const Corvane::SharedProtos::Mission::MissionRewardTierProto& proto);

    /// Empty when the tier has no reward.
    std::vector<Reward> Rewards() const;

    bool Available = false; ///< The tier's reward can be collected now.
    int64_t CollectedMs = 0;
    int32_t RequiredProgress = 0;
    Corvane::SharedProtos::Common::LootProto Loot;
};

/// An hour and minute of the day, at which a progression's cooldown ends.
struct TimeOfDay {
    explicit TimeOfDay(const Corvane::SharedProtos::Time::TimeOfDayProto& proto)
        : Hour(proto.Hour)
        , Minute(proto.Minute)
    {
    }

    bool operator==(const TimeOfDay&) const = default;

    int32_t Hour = 0;
    int32_t Minute = 0;
};

/// One progression track of a mission. The client mirrors its conditions and does not interpret them.
struct MissionProgressionResult {
    explicit MissionProgressionResult(const Corvane::SharedProtos::Mission::MissionProgressionProto& proto);

    int32_t CurrentValue = 0;
    int32_t EndValue = 0;
    std::vector<Corvane::SharedProtos::Mission::MissionConditionProto> Conditions;
    std::vector<Corvane::SharedProtos::Mission::MissionConditionProto> ResetConditions;
    std::vector<MissionRewardTier> MissionRewardTiers;
    bool HasTieredRewards = false;
    int64_t NextUpdateMs = 0;
    /// The case number of the cooldown: 0 none, 7 a reset after `CooldownResetMs`, 8 at `TimeOfDay`.
    int32_t ProgressionCooldownType = 0;
    int64_t CooldownResetMs = 0;
    std::optional<Tavro::TimeOfDay> TimeOfDay;
};

/// One of the player's missions, as the server last reported it. It never changes once built.
struct Mission {
    /// Its numbers are those of the server's states.
    enum class MissionState : int32_t {
        Unset = 0,
        Active = 1,
        Success = 2, ///< Ready to be turned in.
        Turned_In = 3,
        Failed = 4,
        Queued = 5,
        Dismissed = 6,
    };

    explicit Mission(Corvane::SharedProtos::Mission::MissionProto proto);

    bool operator==(const Mission& other) const { return Proto == other.Proto; }

    std::string MissionTemplateId;
    int32_t VersionNumber = 0;
    int64_t MissionId = 0;
    MissionState State = MissionState::Unset;
    int64_t CreatedTimeMs = 0;
    int64_t TurnInTimeMs = 0;
    bool Required = false;
    int64_t TimeLimitMs = 0;
    std::vector<MissionProgressionResult> SuccessProgressions;
    std::vector<MissionProgressionResult> FailureProgressions;
    /// Null when the mission gives nothing.
    std::shared_ptr<const std::vector<Tavro::Reward>> Reward;
    std::optional<Tavro::Cost> TurnInCost;
    Corvane::SharedProtos::Mission::MissionCategory Category{};
    /// The server's message, for the screens that read it as it came.
    Corvane::SharedProtos::Mission::MissionProto Proto;
};

} // namespace Tavro
