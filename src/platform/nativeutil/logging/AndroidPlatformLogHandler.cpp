#include "platform/nativeutil/logging/AndroidPlatformLogHandler.h"

#include "engine/ports/JavaProxy.h"

namespace Veltrix::Platform::Debugging {

namespace {

std::string NameOf(LogLevel level)
{
    return Text::ToUpper(EnumName(level));
}

} // namespace

std::unique_ptr<IPlatformLogHandler> PlatformLogHandlerFactory::CreateLogHandler()
{
    return std::make_unique<AndroidPlatformLogHandler>();
}

void AndroidPlatformLogHandler::Initialize()
{
    if (std::exchange(m_hasInitialized, true))
        throw InvalidOperationError("AndroidPlatformLogHandler should only be initialized once");
    m_androidImpl = JavaObject::New("com.veltrixlabs.platform.nativeutil.VyrLogManagedApi");
    m_androidImpl.Call("start", JavaProxy("com.veltrixlabs.platform.nativeutil.ManagedLogReceiver")
                                    .Method("log", this, &AndroidPlatformLogHandler::OnLog)
                                    .ToObject());
}

void AndroidPlatformLogHandler::SetDefaultMaxLogLevel(LogLevel level)
{
    if (IsDefined(level))
        m_androidImpl.Call("setDefaultMaxLogLevel", NameOf(level));
}

void AndroidPlatformLogHandler::SetChannelMaxLogLevel(const std::string& channel, LogLevel level)
{
    if (IsDefined(level))
        m_androidImpl.Call("setChannelMaxLogLevel", channel, NameOf(level));
}

void AndroidPlatformLogHandler::OnLog(const std::string& channel, const std::string& levelText,
                                      const std::string& message)
{
    for (const LogLevel level : EnumValues<LogLevel>()) {
        if (NameOf(level) == levelText)
            return m_receivedLog(channel, level, message);
    }
    Log::Error("Received invalid value for log level: '{0}'.  Ignoring message", levelText);
}

} // namespace Veltrix::Platform::Debugging
