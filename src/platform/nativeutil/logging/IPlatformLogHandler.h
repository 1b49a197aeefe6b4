#pragma once

#include "engine/object/SharedEvent.h"
#include "foundation/logging/Log.h"

namespace Veltrix::Platform::Debugging {

/// The log of the operating system's side of the platform.
class IPlatformLogHandler : public virtual Object {
public:
    /// Channel, level and message; raised on the thread that wrote the line.
    using LogEvent = SharedEvent<const std::string&, LogLevel, const std::string&>;

    virtual LogEvent& ReceivedLog() = 0;
    virtual void Initialize() = 0;
    virtual void SetDefaultMaxLogLevel(LogLevel level) = 0;
    virtual void SetChannelMaxLogLevel(const std::string& channel, LogLevel level) = 0;
};

namespace PlatformLogHandlerFactory {
std::unique_ptr<IPlatformLogHandler> CreateLogHandler();
}

} // namespace Veltrix::Platform::Debugging
