#pragma once

#include "inventory/api/rewards/Reward.h"
#include "missions/api/MissionDetails.h"
#include "missions/api/narrative/ContactThread.h"
#include "protocol/mission/MissionRpc.h"

namespace Tavro {

/// The server's answer to starting a mission.
struct StartMissionResult {
    explicit StartMissionResult(const Corvane::SharedProtos::Mission::StartMissionOutProto& reply);
    bool DidSucceed() const;

    Corvane::SharedProtos::Mission::StartMissionOutProto::Types::Status Status{};
    ContactThreadDetailsPtr ContactThreadDetails;
};

/// The server's answer to turning a mission in. A mission that is no longer there was turned in already, which
/// counts as done too.
struct TurnInMissionResult {
    explicit TurnInMissionResult(const Corvane::SharedProtos::Mission::TurnInMissionOutProto& reply);
    bool DidSucceed() const;

    Corvane::SharedProtos::Mission::TurnInMissionOutProto::Types::Status Status{};
    std::vector<Reward> Rewards;
    ContactThreadDetailsPtr ContactThreadDetails;
};

/// The server's answer to dismissing a mission.
struct DismissMissionResult {
    explicit DismissMissionResult(const Corvane::SharedProtos::Mission::DismissMissionOutProto& reply)
        : Status(reply.Status)
    {
    }
    bool DidSucceed() const
    {
        return Status == Corvane::SharedProtos::Mission::DismissMissionOutProto::Types::Status::SUCCESS;
    }

    Corvane::SharedProtos::Mission::DismissMissionOutProto::Types::Status Status{};
};

/// The server's answer to asking for some missions' details.
struct GetMissionsDetailsResult {
    explicit GetMissionsDetailsResult(const Corvane::SharedProtos::Mission::GetMissionDetailsOutProto& reply);
    bool DidSucceed() const;

    Corvane::SharedProtos::Mission::GetMissionDetailsOutProto::Types::Status Status{};
    std::vector<Tavro::MissionDetails> MissionDetails;
};

/// The server's answer to asking for the daily missions.
struct GetDailyMissionsDetailsResult {
    explicit GetDailyMissionsDetailsResult(const Corvane::SharedProtos::Mission::GetDailyMissionsOutProto& reply);
    bool DidSucceed() const;

    Corvane::SharedProtos::Mission::GetDailyMissionsOutProto::Types::Status Status{};
    std::vector<Tavro::MissionDetails> MissionDetails;
    bool IsFeatureBlockedForPlayer = false;
};

/// The player has seen and collected a mission's rewards.
struct MissionDidFinishCollectingRewardsSignal {
    int64_t MissionID = 0;
    std::vector<Reward> Rewards;
};

} // namespace Tavro
