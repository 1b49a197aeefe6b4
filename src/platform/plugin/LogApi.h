#pragma once

#include "engine/base/Text.h"
#include "engine/object/Callback.h"
#include "platform/plugin/native/NativeRecords.h"

namespace Veltrix::Quarnix {

/// Receives the plugin layer's log on the main thread.
using LogHandler = Callback<void(LogLevel, const std::string&)>;

/// Sorts lines in the native debug log, such as "Auth".
struct LogGroup {
    std::string name;
};

/// The plugin layer's log, for any thread. Messages are composite formats.
namespace LogApi {

void SetLogHandler(LogHandler handler);
/// Limits what the handler receives; the native log takes everything but Verbose.
void SetLogLevel(LogLevel level);

void Write(const LogGroup& group, LogLevel lvl, std::string text);
/// The same for a line that the caller wrote in a buffer of its own: the native log copies it, and only a set handler
/// makes a string of it, so that a line written often allocates nothing.
void WriteLine(const LogGroup& group, LogLevel lvl, const char* text);
void WriteNative(const std::string& tag, const LogGroup& group, LogLevel lvl, const std::string& text);

template <class... Args>
void Log(const LogGroup& group, LogLevel lvl, std::string_view message, const Args&... args)
{
    Write(group, lvl, Text::Format(message, args...));
}

// clang-format off
template <class... Args> void LogError(const LogGroup& group, std::string_view message, const Args&... args) { Log(group, LogLevel::Error, message, args...); }
template <class... Args> void LogError(std::string_view message, const Args&... args) { Log({}, LogLevel::Error, message, args...); }
template <class... Args> void LogWarning(std::string_view message, const Args&... args) { Log({}, LogLevel::Warning, message, args...); }
template <class... Args> void LogInfo(const LogGroup& group, std::string_view message, const Args&... args) { Log(group, LogLevel::Info, message, args...); }
template <class... Args> void LogInfo(std::string_view message, const Args&... args) { Log({}, LogLevel::Info, message, args...); }
// clang-format on

void LogError(const LogGroup& group, const std::exception& error);
void LogError(const std::exception& error);
/// The error's type and message.
std::string FullText(const std::exception& error);

template <class... Args>
void Assert(bool condition, std::string_view message, const Args&... args)
{
    if (!condition)
        LogError(message, args...);
}

template <class... Args>
void AddMurrelLog(const std::string& tag, const LogGroup& group, LogLevel lvl, std::string_view message,
                  const Args&... args)
{
    WriteNative(tag, group, lvl, Text::Format(message, args...));
}

/// Runs the step, and logs here what it throws.
template <class Step>
void Guarded(Step&& step, const LogGroup& group = {})
{
    try {
        step();
    } catch (const std::exception& error) {
        LogError(group, error);
    }
}

} // namespace LogApi

} // namespace Veltrix::Quarnix
