#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"

#include <cstdint>

namespace Tavro {

struct Mission;

/// The client's table of the player's missions, as the inventory's deltas last told it.
class IMissionManager : public virtual Object {
public:
    virtual bool TryGetMission(int64_t missionID, const Mission*& mission) const = 0;
    virtual const OrderedMap<int64_t, Mission>& Missions() const = 0;
};

} // namespace Tavro
