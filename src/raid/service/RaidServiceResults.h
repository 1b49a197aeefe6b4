#pragma once

#include "combat/api/core/CombatRewards.h"
#include "protocol/raid/RaidRpc.h"
#include "raid/api/records/RaidMetadata.h"

#include <optional>

namespace Tavro {

/// How a raid's start went; the raid comes only when the reply carries both of its parts.
struct StartRaidResult {
    using ResultType = Protos::Raid::StartRaidOutProto_Result;

    explicit StartRaidResult(const Protos::Raid::StartRaidOutProto& reply)
        : Result(reply.Result)
        , DidUsePass(reply.PassUsed)
    {
        if (reply.RaidInfo && reply.RaidMetadata)
            RaidMetadata.emplace(*reply.RaidInfo, *reply.RaidMetadata);
    }
    explicit StartRaidResult(ResultType result)
        : Result(result)
    {
    }

    bool DidSucceed() const { return Result == ResultType::SUCCESS; }

    ResultType Result{};
    bool DidUsePass = false;
    std::optional<Tavro::RaidMetadata> RaidMetadata;
};

/// A raid's details; an empty raid record when the reply lacks one.
struct GetRaidDetailsResult {
    using ResultType = Protos::Raid::GetRaidDetailsOutProto_Result;

    /// No reply gives UNSET.
    explicit GetRaidDetailsResult(const Protos::Raid::GetRaidDetailsOutProto* reply)
    {
        if (!reply)
            return;
        Result = reply->Result;
        if (reply->RaidInfo && reply->RaidMetadata)
            RaidMetadata = Tavro::RaidMetadata(*reply->RaidInfo, *reply->RaidMetadata);
    }
    explicit GetRaidDetailsResult(ResultType result)
        : Result(result)
    {
    }

    bool DidSucceed() const { return Result == ResultType::SUCCESS; }

    ResultType Result{};
    Tavro::RaidMetadata RaidMetadata;
};

/// A raid's rewards. A reply always gives rewards, empty ones when it carries none.
struct GetRaidRewardsResult {
    using ResultType = Protos::Raid::GetRaidRewardsOutProto_Result;

    explicit GetRaidRewardsResult(const Protos::Raid::GetRaidRewardsOutProto& reply)
        : Result(reply.Result)
        , Rewards(CombatRewards(reply.Rewards.Get()))
        , AlreadyReceivedRewards(reply.AlreadyReceivedRewards)
    {
    }
    explicit GetRaidRewardsResult(ResultType result)
        : Result(result)
    {
    }

    bool DidSucceed() const { return Result == ResultType::SUCCESS; }

    ResultType Result{};
    std::optional<CombatRewards> Rewards;
    bool AlreadyReceivedRewards = false;
};

} // namespace Tavro
