#pragma once

#include "engine/object/Ref.h"
#include "protocol/Protos.h"

namespace Corvane::SharedProtos::Telemetry {
struct SystemTelemetry;
}

namespace Tavro {

/// Makes the system data that every game telemetry message carries.
class ITelemetrySentry : public virtual Object {
public:
    /// A new message each call: the build number, and the server time in ticks.
    virtual Corvane::SharedProtos::Telemetry::SystemTelemetry GetSystemTelemetryData() const = 0;
};

} // namespace Tavro
