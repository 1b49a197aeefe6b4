/*
 * Routes error lines and uncaught exceptions to one Impl, which a process-wide Setup owns together
 * with a log sink and a terminate handler. Log lines come from the sink through OnLogLine, while a
 * dying process comes through OnTerminate and HandleException. A thread-local flag breaks the
 * circle in which a report logs a line and that line asks for another report.
 */
#include "telemetry/crash/CrashReporter.h"

#include "engine/base/ProcessWide.h"
#include "engine/base/Text.h"
#include "telemetry/crash/CrashReporterImpl.h"

#include <atomic>
#include <optional>

namespace Veltrix::FirebaseCrashlytics::CrashReporter {

namespace {

using Internal::Impl;

void OnLogLine(LogLevel level, std::string_view line);
[[noreturn]] void OnTerminate();

// Null until Setup has stored the handler it replaced, and null again once Setup is gone;
// OnTerminate then goes straight to abort.
std::atomic<std::terminate_handler> s_previousTerminate = nullptr;

/// What the first call of Init sets up, until the runtime ends.
struct Setup {
    Setup()
        : impl(Impl::Make())
    {
        s_previousTerminate = std::set_terminate(&OnTerminate);
        Impl::Log("Veltrix.FirebaseCrashlytics Initialized!!");
        // Last: the sink reaches this set-up, which exists only once the constructor returns.
        sink.emplace(&OnLogLine, LogSink::Role::Observer);
    }
    ~Setup() { std::set_terminate(s_previousTerminate.exchange(nullptr)); }

    std::unique_ptr<Impl> impl;
    // Declared after impl and so destroyed before it, while the object that its lines go to still
    // exists.
    std::optional<LogSink> sink;
    std::atomic<bool> hasReportedMissingActivity = false;
};

ProcessWide<Setup> s_setup;

/// Lines that a report writes, or that the Java side raises while one is made, are not reported again.
thread_local bool t_isReporting = false;

// Marks the thread as reporting and remembers the earlier mark. The outermost scope finds false
// and tests true; a nested one finds true, tests false and puts true back, so the mark clears only
// when the outermost ends.
class ReportScope {
public:
    ReportScope()
        : m_wasReporting(std::exchange(t_isReporting, true))
    {
    }
    ~ReportScope() { t_isReporting = m_wasReporting; }
    ReportScope(const ReportScope&) = delete;
    ReportScope& operator=(const ReportScope&) = delete;
    explicit operator bool() const { return !m_wasReporting; }

private:
    bool m_wasReporting;
};

void OnLogLine(LogLevel level, std::string_view line)
{
    LogCallbackForCrashlytics(line, {}, level);
}

[[noreturn]] void OnTerminate()
{
    // Null when terminate was called with no exception in flight; then there is nothing to report.
    // Rethrowing is the way to reach the exception's type and message.
    if (const std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& exception) {
            HandleException(exception);
        } catch (...) {
        }
    }
    if (const std::terminate_handler previous = s_previousTerminate.load())
        previous();
    // A terminate handler must not return, so this ends the process if there is no previous
    // handler or it comes back.
    std::abort();
}

// Only the first colon splits: "LoadError: menu: no icon" gives "LoadError" and "menu: no icon".
// Without a colon the whole message becomes the reason, untrimmed.
std::pair<std::string, std::string> SplitMessage(std::string_view message)
{
    const size_t colon = message.find(':');
    if (colon == std::string_view::npos)
        return {"Exception", std::string(message)};
    return {std::string(Text::Trim(message.substr(0, colon))), std::string(Text::Trim(message.substr(colon + 1)))};
}

void HandleLog(std::string_view message, std::string_view stackTraceString, LogLevel type)
{
    if (type != LogLevel::Exception)
        return;
    Impl::Log(fmt::format("Recording exception: {}", message));
    Impl::Log(fmt::format("Recording Exception stack trace: {}", stackTraceString));
    const auto [name, reason] = SplitMessage(message);
    RecordCustomException(name, reason, stackTraceString);
}

} // namespace

void Init()
{
    *s_setup;
}

void RecordCustomException(std::string_view name, std::string_view reason, std::string_view stackTraceString)
{
    // Not tested here, unlike in LogCallbackForCrashlytics: the exception goes out even inside
    // another report, and the scope only mutes the lines logged meanwhile.
    const ReportScope scope;
    try {
        s_setup->impl->RecordCustomException(name, reason, stackTraceString);
    } catch (const Error& error) {
        Impl::Log(fmt::format("Could not record the exception: {}", error.what()));
    }
}

void LogCallbackForCrashlytics(std::string_view message, std::string_view stackTrace, LogLevel type)
{
    const ReportScope scope;
    if (!scope)
        return;
    try {
        s_setup->impl->LogCallbackForCrashlytics(message, stackTrace, type);
    } catch (const Internal::AndroidImpl::JavaInteropException& error) {
        // The exchange returns false to one caller only, so a missing activity is logged once,
        // however many threads meet it. This handler must precede the one for Error, its base
        // class.
        if (!s_setup->hasReportedMissingActivity.exchange(true))
            Impl::Log(error.what());
    } catch (const Error& error) {
        Impl::Log(fmt::format("Could not report the line: {}", error.what()));
    }
}

void HandleException(const std::exception& exception, std::string_view stackTrace)
{
    HandleLog(exception.what(), stackTrace, LogLevel::Exception);
}

} // namespace Veltrix::FirebaseCrashlytics::CrashReporter
