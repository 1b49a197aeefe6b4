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
    if (reply.Loot)
        for (const auto& item : reply.Loot->LootItem)
            Rewards.emplace_back(item);
}

bool TurnInMissionResult::DidSucceed() const
{
    using TurnInStatus = TurnInMissionOutProto::Types::Status;
    return Status == TurnInStatus::SUCCESS || Status == TurnInStatus::ERROR_MISSION_NOT_IN_INVENTORY;
}

} // namespace Tavro
