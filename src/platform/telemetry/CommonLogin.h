#pragma once

#include "engine/object/Ref.h"

namespace Veltrix::Platform::Auth {
class IAuthService;
}

namespace Veltrix::Platform::Analytics::Telemetry {
class BaseTelemetryRecorder;
}

/// Records one login event each time the player's connection comes up. One per process; main thread.
namespace Veltrix::Platform::Analytics::Telemetry::CommonLogin {

/// Records at once when the connection is already up.
void Initialize(Ref<Auth::IAuthService> authService, Ref<BaseTelemetryRecorder> recorder);

} // namespace Veltrix::Platform::Analytics::Telemetry::CommonLogin
