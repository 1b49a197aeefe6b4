#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Veltrix::Platform::Analytics::Telemetry::Logging {

enum class LogLevel : int32_t { Verbose, Info, Warning, Error, Fatal };

/// Must accept calls from several threads at once, and must not register handlers itself.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void LogMessage(LogLevel level, const std::string& message) = 0;
};

} // namespace Veltrix::Platform::Analytics::Telemetry::Logging

namespace Veltrix::Platform::Analytics::Telemetry {

using Logging::ILogHandler;
using Logging::LogLevel;

/// Which parts of the telemetry library write to the log.
enum class LogOptions : uint32_t {
    None = 0,
    Basic = 1,
    Pandex = 2,
    GameTelemetry = 4,
    CommonTelemetry = 8,
    Flush = 16,
    Settings = 32,
    Quillet = 64,
    All = 4294967295,
};
constexpr bool IsFlags(LogOptions)
{
    return true;
}
std::span<const EnumEntry> EnumTable(LogOptions);

/// The telemetry library's own log: lines of enabled options go to every registered handler. Any thread.
namespace LogService {

LogOptions EnabledLogOptions();
void SetEnabledLogOptions(LogOptions options);
/// True when the options share a bit with the enabled ones.
bool AreLogOptionsEnabled(LogOptions options);
/// A null handler, or one registered already, is skipped. There is no removal.
void RegisterLogHandler(std::shared_ptr<ILogHandler> handler);
void LogMessage(LogOptions logOptions, LogLevel logLevel, const std::string& message,
                const std::string& exceptionLocation);

} // namespace LogService

/// Logs under fixed options. Nothing is formatted while they are disabled.
class InternalLogHandler {
public:
    explicit InternalLogHandler(LogOptions options)
        : m_logOptions(options)
    {
    }

    LogOptions Options() const { return m_logOptions; }
    bool AreLogOptionsEnabled() const { return LogService::AreLogOptionsEnabled(m_logOptions); }

    void Info(const std::string& message) const { Write(LogLevel::Info, {}, message); }
    void Warn(const std::string& message) const { Write(LogLevel::Warning, {}, message); }
    void Error(const std::string& exceptionLocation, const std::string& message) const
    {
        Write(LogLevel::Error, exceptionLocation, message);
    }

    template <class First, class... Rest>
    void Info(std::string_view format, const First& first, const Rest&... rest) const
    {
        if (AreLogOptionsEnabled())
            Write(LogLevel::Info, {}, Text::Format(format, first, rest...));
    }
    template <class First, class... Rest>
    void Warn(std::string_view format, const First& first, const Rest&... rest) const
    {
        if (AreLogOptionsEnabled())
            Write(LogLevel::Warning, {}, Text::Format(format, first, rest...));
    }
    template <class First, class... Rest>
    void Error(const std::string& exceptionLocation, std::string_view format, const First& first,
               const Rest&... rest) const
    {
        if (AreLogOptionsEnabled())
            Write(LogLevel::Error, exceptionLocation, Text::Format(format, first, rest...));
    }

private:
    void Write(LogLevel level, const std::string& location, const std::string& message) const
    {
        LogService::LogMessage(m_logOptions, level, message, location);
    }

    LogOptions m_logOptions;
};

/// How the telemetry service starts: its log and whether it uploads before the first settings arrive.
struct InitialDebugOptions {
    bool UploadOnInitialize = false;
    std::shared_ptr<ILogHandler> LogHandler;
    LogOptions LogOptions = LogOptions::Basic;
};

} // namespace Veltrix::Platform::Analytics::Telemetry
