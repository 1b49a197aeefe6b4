#pragma once

#include "foundation/logging/Log.h"

/// The Android bridge's channel of the platform log.
namespace Veltrix::Platform::NativeUtil::NativeUtilLog {

template <class... Args>
void Warn(std::string_view message, const Args&... args)
{
    Debugging::Log::WarnToChannel("NativeUtil", message, args...);
}

} // namespace Veltrix::Platform::NativeUtil::NativeUtilLog
