#pragma once

#include "core/api/util/Length.h"
#include "engine/base/DateTime.h"
#include "engine/object/Object.h"

namespace Tavro {

/// How far the player reaches on the map; all zero until the server has said.
class IGlobalMapSettings : public virtual Object {
public:
    virtual Duration POIRewardCooldown() const = 0;
    virtual Length MaxInteractionDistance() const = 0;
    virtual Length MaxClaimRegionDistance() const = 0;
    virtual Length MaxPingDistance() const = 0;
    virtual Length MaxAutoPingDistance() const = 0;
    virtual Length MaxRaidInteractionDistance() const = 0;
};

} // namespace Tavro
