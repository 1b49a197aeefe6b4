#pragma once

#include "protocol/beacon/Beacon.h"

namespace Tavro {

/// A beacon that the player has placed, as the server last reported it.
struct BeaconInfo {
    explicit BeaconInfo(Corvane::SharedProtos::Beacon::BeaconProto proto)
        : BeaconId(proto.BeaconId)
        , GameRegionId(proto.GameRegionId)
        , StartMs(proto.BeaconStartMs)
        , EndMs(proto.BeaconEndMs)
        , Proto(std::move(proto))
    {
    }

    int64_t BeaconId = 0;
    std::string GameRegionId;
    int64_t StartMs = 0;
    int64_t EndMs = 0;
    Corvane::SharedProtos::Beacon::BeaconProto Proto;
};

} // namespace Tavro
