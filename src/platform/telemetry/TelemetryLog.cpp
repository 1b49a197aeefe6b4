/*
 * Filters log lines by option bits, adds a prefix and passes them to the registered handlers. The
 * enabled options are atomic and read without the lock, while the handler list sits behind a
 * shared lock, so several threads can log at once and only registration excludes them.
 */
#include "platform/telemetry/TelemetryLog.h"

#include "engine/base/ProcessWide.h"

#include <shared_mutex>
#include <vector>

namespace Veltrix::Platform::Analytics::Telemetry {

namespace {

constexpr EnumEntry LOG_OPTION_NAMES[] = {
    {0, "None"},   {1, "Basic"},     {2, "Pandex"},   {4, "GameTelemetry"}, {8, "CommonTelemetry"},
    {16, "Flush"}, {32, "Settings"}, {64, "Quillet"}, {4294967295, "All"},
};

struct Handlers {
    std::shared_mutex lock;
    std::vector<std::shared_ptr<ILogHandler>> list;
    // Until this is changed, lines under other options are dropped, including those
    // TelemetryFileManager logs under Flush.
    std::atomic<LogOptions> enabled{LogOptions::Basic};
};

ProcessWide<Handlers> s_handlers;

} // namespace

std::span<const EnumEntry> EnumTable(LogOptions)
{
    return LOG_OPTION_NAMES;
}

LogOptions LogService::EnabledLogOptions()
{
    return s_handlers->enabled.load();
}

void LogService::SetEnabledLogOptions(LogOptions options)
{
    s_handlers->enabled = options;
}

bool LogService::AreLogOptionsEnabled(LogOptions options)
{
    // One common bit is enough: Flush (16) against Basic (1) gives 0 and is off, against All gives
    // 16 and is on. None shares no bit with anything.
    return (static_cast<uint32_t>(options) & static_cast<uint32_t>(EnabledLogOptions())) != 0;
}

void LogService::RegisterLogHandler(std::shared_ptr<ILogHandler> handler)
{
    if (!handler)
        return;
    const std::unique_lock lock(s_handlers->lock);
    if (std::ranges::find(s_handlers->list, handler) == s_handlers->list.end())
        s_handlers->list.push_back(std::move(handler));
}

void LogService::LogMessage(LogOptions logOptions, LogLevel logLevel, const std::string& message,
                            const std::string& exceptionLocation)
{
    // The plain overloads of InternalLogHandler do not check the options themselves, so the test
    // is needed here.
    if (!AreLogOptionsEnabled(logOptions))
        return;
    std::string text;
    if (logLevel == LogLevel::Verbose || logLevel == LogLevel::Info || logLevel == LogLevel::Warning)
        text = Text::Format("[CTEL_PLAT] [{0}]: {1}", EnumName(logOptions), message);
    else if (logLevel == LogLevel::Error || logLevel == LogLevel::Fatal)
        text = Text::Format("[CTEL_PLAT-ERR@{0}] [{1}]: {2}", exceptionLocation, EnumName(logOptions), message);
    else
        return;
    // Held while the handlers run, so a handler that registered another would wait for a lock its
    // own caller holds.
    const std::shared_lock lock(s_handlers->lock);
    for (const auto& handler : s_handlers->list)
        handler->LogMessage(logLevel, text);
}

} // namespace Veltrix::Platform::Analytics::Telemetry
