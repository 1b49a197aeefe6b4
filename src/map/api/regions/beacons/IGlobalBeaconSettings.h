#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Object.h"

namespace Tavro {

/// The pace and length of a patrol session; 0 until the server has said.
class IGlobalBeaconSettings : public virtual Object {
public:
    virtual int32_t MaxSessionDurationMinutes() const = 0;
    virtual int32_t MinUpdateIntervalSeconds() const = 0;

    Duration MaxSessionDuration() const { return Duration::FromMinutes(MaxSessionDurationMinutes()); }
    Duration MinUpdateInterval() const { return Duration::FromSeconds(MinUpdateIntervalSeconds()); }
};

} // namespace Tavro
