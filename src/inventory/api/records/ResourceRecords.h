#pragma once

#include "protocol/common/CorvaneResourcesFwd.h"

namespace Tavro {

/// How much Quorite of one colour the player holds.
struct QuoriteInventoryRecord {
    QuoriteInventoryRecord() = default;
    explicit QuoriteInventoryRecord(Corvane::SharedProtos::Common::QuoriteType type, int32_t count = 0)
        : QuoriteType(type)
        , Amount(count)
    {
    }

    Corvane::SharedProtos::Common::QuoriteType QuoriteType{};
    int32_t Amount = 0;
};

/// How much of one map resource the player holds.
struct MapResourceInventoryRecord {
    MapResourceInventoryRecord() = default;
    explicit MapResourceInventoryRecord(Corvane::SharedProtos::Common::MapResourceType type, int32_t count = 0)
        : MapResourceType(type)
        , Amount(count)
    {
    }

    Corvane::SharedProtos::Common::MapResourceType MapResourceType{};
    int32_t Amount = 0;
};

} // namespace Tavro
