#pragma once

#include "account/api/progression/ProgressionRewards.h"
#include "protocol/player/PlayerProgressionRpc.h"

#include <vector>

namespace Tavro {

/// The server's answer to raising the player's tracks, or every track: what each level gained on each track granted.
struct LevelUpResult {
    using Status = Protos::Player::LevelUpOutProto::Types::Status;

    /// Nothing asked, nothing granted.
    LevelUpResult() = default;
    explicit LevelUpResult(const Protos::Player::LevelUpOutProto& reply)
        : ResultStatus(reply.Status)
    {
        for (const auto& level : reply.Rewards)
            Rewards.emplace_back(&level);
    }

    bool DidSucceed() const { return ResultStatus == Status::SUCCESS; }

    Status ResultStatus = Status::UNSET;
    std::vector<ProgressionRewards> Rewards;
};

} // namespace Tavro
