/*
 * Builds a mission's details from the server's message.
 */
#include "missions/api/MissionDetails.h"

#include "protocol/mission/Mission.h"

namespace Tavro {

// Mission is filled even when the message has none, from a default message; only MissionDisplay
// can stay empty here.
MissionDetails::MissionDetails(const Corvane::SharedProtos::Mission::MissionDetailsProto& proto)
    : MissionDisplay(proto.MissionDisplay ? std::optional(Tavro::MissionDisplay(*proto.MissionDisplay)) : std::nullopt)
    , MissionId(proto.Mission.OrDefault().MissionId)
    , Mission(Tavro::Mission(proto.Mission.OrDefault()))
{
}

} // namespace Tavro
