#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Object.h"

namespace Tavro {

/// The telemetry's values among the templates.
class ITelemetryTemplate : public virtual Object {
public:
    /// Zero until the template arrives.
    virtual Duration StatusHeartbeatInterval() const = 0;
};

} // namespace Tavro
