#include "platform/nativeutil/logging/NativeLog.h"

#include "engine/base/ProcessWide.h"
#include "platform/nativeutil/logging/IPlatformLogHandler.h"

namespace Veltrix::Platform::Debugging {

namespace {

void OnReceivedLog(const std::string& channel, LogLevel level, const std::string& message)
{
    Log::LogToChannel(channel, level, "[native] " + message);
}

struct Bridge {
    Bridge()
    {
        platformHandler->Initialize();
        platformHandler->ReceivedLog() += &OnReceivedLog;
    }

    std::unique_ptr<IPlatformLogHandler> platformHandler = PlatformLogHandlerFactory::CreateLogHandler();
};

ProcessWide<Bridge> s_bridge;

} // namespace

void NativeLog::LazyInitialize()
{
    (void)*s_bridge;
}

void NativeLog::SetDefaultMaxLogLevel(LogLevel level)
{
    s_bridge->platformHandler->SetDefaultMaxLogLevel(level);
}

void NativeLog::SetChannelMaxLogLevel(const std::string& channel, LogLevel level)
{
    s_bridge->platformHandler->SetChannelMaxLogLevel(channel, level);
}

} // namespace Veltrix::Platform::Debugging
