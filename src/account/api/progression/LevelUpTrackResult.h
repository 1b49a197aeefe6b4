/*
 * Holds how raising a track ended, built either from the server's reply or from a bare status.
 */
#pragma once

#include "account/api/progression/ProgressionRewards.h"
#include "protocol/player/PlayerProgressionRpc.h"

#include <vector>

namespace Tavro {

/// The server's answer to raising one track: what each level gained granted.
struct LevelUpTrackResult {
    using Status = Protos::Player::LevelUpTrackOutProto::Types::Status;

    LevelUpTrackResult() = default;
    // For an outcome without a reply; Rewards stays empty.
    explicit LevelUpTrackResult(Status status)
        : ResultStatus(status)
    {
    }
    explicit LevelUpTrackResult(const Protos::Player::LevelUpTrackOutProto& reply)
        : ResultStatus(reply.Status)
    {
        // Passed by address, as ProgressionRewards takes a pointer; the reply's order is kept.
        for (const auto& level : reply.Rewards)
            Rewards.emplace_back(&level);
    }

    // A default-made result holds UNSET, so it does not count as a success.
    bool DidSucceed() const { return ResultStatus == Status::SUCCESS; }

    Status ResultStatus = Status::UNSET;
    std::vector<ProgressionRewards> Rewards;
};

} // namespace Tavro
