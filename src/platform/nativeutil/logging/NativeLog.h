#pragma once

#include "foundation/logging/Log.h"

/// Forwards the log of the platform's Android classes into the platform log, from its first use on.
namespace Veltrix::Platform::Debugging::NativeLog {

void LazyInitialize();
void SetDefaultMaxLogLevel(LogLevel level);
void SetChannelMaxLogLevel(const std::string& channel, LogLevel level);

} // namespace Veltrix::Platform::Debugging::NativeLog
