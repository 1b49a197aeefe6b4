#pragma once

#include "inventory/api/rewards/Reward.h"
#include "protocol/bonus/BonusRpcFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

/// The texts shown for a login-streak bonus; each is absent when the reply carried none.
struct StreakBonusDisplayDetails {
    StreakBonusDisplayDetails() = default;
    explicit StreakBonusDisplayDetails(const Corvane::SharedProtos::Bonus::StreakBonusDisplayDetailsProto& proto);

    std::optional<std::string> DisplayTitle;
    std::optional<std::string> RewardDisplayText;
};

/// The daily login bonus as one reply granted it.
struct DailyLoginBonus {
    using StatusType = Corvane::SharedProtos::Bonus::GetDailyLoginBonusOutProto_Status;
    using PassStatusType = Corvane::SharedProtos::Bonus::GetDailyLoginBonusOutProto_DailyPassStatus;

    explicit DailyLoginBonus(const Corvane::SharedProtos::Bonus::GetDailyLoginBonusOutProto& reply);

    StatusType DailyLoginBonusStatus{};
    StatusType Status{};
    PassStatusType DailyPassStatus{};
    /// Empty when the reply gave no loot.
    std::vector<Reward> Rewards;
    /// Always there, with absent texts when the reply had no details.
    Tavro::StreakBonusDisplayDetails StreakBonusDisplayDetails;
};

} // namespace Tavro
