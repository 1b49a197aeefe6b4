/*
 * Copies server replies into plain result structs, with loot and mission messages turned into the
 * client's own types. The constructors copy whatever the status is, so a caller asks DidSucceed
 * before relying on the rest.
 */
#include "missions/MissionResults.h"

namespace Tavro {

using namespace Corvane::SharedProtos::Mission;

StartMissionResult::StartMissionResult(const StartMissionOutProto& reply)
    : Status(reply.Status)
    , ContactThreadDetails(ContactProtoExtensions::ToContactThreadDetails(reply.ContactThreadDetails.Get()))
{
}

bool StartMissionResult::DidSucceed() const
{
    return Status == StartMissionOutProto::Types::Status::SUCCESS;
}

TurnInMissionResult::TurnInMissionResult(const TurnInMissionOutProto& reply)
    : Status(reply.Status)
    , ContactThreadDetails(ContactProtoExtensions::ToContactThreadDetails(reply.ContactThreadDetails.Get()))
{
    // Loot is optional: without it Rewards stays empty, and with three items it gets three rewards
    // in the same order.
    if (reply.Loot)
        for (const auto& item : reply.Loot->LootItem)
            Rewards.emplace_back(item);
}

bool TurnInMissionResult::DidSucceed() const
{
    using TurnInStatus = TurnInMissionOutProto::Types::Status;
    // A repeated turn-in can therefore succeed with no rewards; read Status itself to tell the two
    // cases apart.
    return Status == TurnInStatus::SUCCESS || Status == TurnInStatus::ERROR_MISSION_NOT_IN_INVENTORY;
}

GetMissionsDetailsResult::GetMissionsDetailsResult(const GetMissionDetailsOutProto& reply)
    : Status(reply.Status)
    , MissionDetails(BuildEach<Tavro::MissionDetails>(reply.Missions))
{
}

bool GetMissionsDetailsResult::DidSucceed() const
{
    return Status == GetMissionDetailsOutProto::Types::Status::SUCCESS;
}

// The blocked flag is copied separately and DidSucceed ignores it, so a successful reply can still
// say that the feature is blocked.
GetDailyMissionsDetailsResult::GetDailyMissionsDetailsResult(const GetDailyMissionsOutProto& reply)
    : Status(reply.Status)
    , MissionDetails(BuildEach<Tavro::MissionDetails>(reply.Missions))
    , IsFeatureBlockedForPlayer(reply.FeatureBlockedForPlayer)
{
}

bool GetDailyMissionsDetailsResult::DidSucceed() const
{
    return Status == GetDailyMissionsOutProto::Types::Status::SUCCESS;
}

} // namespace Tavro
