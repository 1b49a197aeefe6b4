#pragma once

#include "engine/object/Object.h"

#include <cstdint>

namespace Tavro {

/// How long a request may stay open before the player is told.
class IGlobalConnectivityMonitorSettings : public virtual Object {
public:
    virtual int32_t WarnThresholdMs() const = 0;
    virtual int32_t ErrorThresholdMs() const = 0;
};

} // namespace Tavro
