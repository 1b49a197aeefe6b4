#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// What the start-up reports to the telemetry kept before the player has signed in.
class IPreLoginTelemetryService : public virtual Object {
public:
    virtual void RecordSizzleVideoComplete(bool didSkip) = 0;
};

} // namespace Tavro
