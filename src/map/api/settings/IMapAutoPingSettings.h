#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// How often the map pings around the player by itself, which the debug settings may change while the map runs.
class IMapAutoPingSettings : public virtual Object {
public:
    virtual float AutoPingInterval() const = 0;
    /// Never below zero.
    virtual void SetAutoPingInterval(float seconds) = 0;
};

} // namespace Tavro
