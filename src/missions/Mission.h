#pragma once

#include "protocol/mission/Mission.h"

namespace Tavro {

/// One of the player's missions, as the server last reported it.
struct Mission {
    explicit Mission(Corvane::SharedProtos::Mission::MissionProto proto)
        : MissionId(proto.MissionId)
        , Proto(std::move(proto))
    {
    }

    bool operator==(const Mission&) const = default;

    int64_t MissionId = 0;
    Corvane::SharedProtos::Mission::MissionProto Proto;
};

} // namespace Tavro
