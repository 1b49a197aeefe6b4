#pragma once

#include "core/api/util/TimeUtility.h"
#include "engine/base/DateTime.h"
#include "protocol/Protos.h"
#include "protocol/matchmaking/MatchmakingRpc.h"

namespace Tavro {

/// Whether the daily raid pass can be used, and when the next one comes.
struct CheckDailyPassResult {
    using ResultType = Protos::Matchmaking::CheckDailyPassOutProto_Result;

    explicit CheckDailyPassResult(const Protos::Matchmaking::CheckDailyPassOutProto& reply)
        : Result(reply.Result)
        , PassStatus(reply.PassStatus)
        , NextPassAvailableTime(TimeUtility::ServerUnixTimeToUTC(reply.PassAvailableMs))
    {
    }

    bool DidSucceed() const { return Result == ResultType::SUCCESS; }

    ResultType Result{};
    Protos::Matchmaking::DailyPassStatus PassStatus{};
    DateTime NextPassAvailableTime; ///< UTC
};

} // namespace Tavro
