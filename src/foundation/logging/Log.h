#pragma once

#include "engine/base/Text.h"

#include <memory>

/// The platform modules' log. It writes only to the streams that are registered, and may be used on any thread.
/// A message with arguments is a composite format, which is not read unless the message is written.
namespace Veltrix::Platform::Debugging {

enum class LogLevel : int32_t { Off, Fatal, Error, Warning, Info, Verbose, Trace };

/// Must accept calls from several threads.
class ILogStream {
public:
    virtual ~ILogStream() = default;
    virtual void LogMessage(std::string_view channel, LogLevel level, std::string_view message) = 0;
};

namespace LogService {

void AddStream(std::shared_ptr<ILogStream> stream);
void SetChannelMaxLogLevel(std::string_view channel, LogLevel level);
/// The limit of channels that have none of their own.
LogLevel MaxLogLevel();

bool IsLevelEnabled(std::string_view channel, LogLevel level);
bool IsLevelEnabled(LogLevel level);
void LogToStreams(std::string_view channel, LogLevel level, std::string_view message);

template <class... Args>
void LogMessage(std::string_view channel, LogLevel level, std::string_view message, const Args&... args)
{
    if (IsLevelEnabled(channel, level))
        LogToStreams(channel, level, sizeof...(args) > 0 ? Text::Format(message, args...) : std::string(message));
}

} // namespace LogService

namespace Log {

// clang-format off
template <class... Args> void LogToChannel(std::string_view channel, LogLevel level, std::string_view message, const Args&... args) { LogService::LogMessage(channel, level, message, args...); }

template <class... Args> void FatalToChannel(std::string_view channel, std::string_view message, const Args&... args) { LogToChannel(channel, LogLevel::Fatal, message, args...); }
template <class... Args> void ErrorToChannel(std::string_view channel, std::string_view message, const Args&... args) { LogToChannel(channel, LogLevel::Error, message, args...); }
template <class... Args> void WarnToChannel(std::string_view channel, std::string_view message, const Args&... args) { LogToChannel(channel, LogLevel::Warning, message, args...); }
template <class... Args> void InfoToChannel(std::string_view channel, std::string_view message, const Args&... args) { LogToChannel(channel, LogLevel::Info, message, args...); }
template <class... Args> void VerboseToChannel(std::string_view channel, std::string_view message, const Args&... args) { LogToChannel(channel, LogLevel::Verbose, message, args...); }

template <class... Args> void Error(std::string_view message, const Args&... args) { ErrorToChannel("", message, args...); }
template <class... Args> void Warn(std::string_view message, const Args&... args) { WarnToChannel("", message, args...); }
template <class... Args> void Info(std::string_view message, const Args&... args) { InfoToChannel("", message, args...); }
template <class... Args> void Verbose(std::string_view message, const Args&... args) { VerboseToChannel("", message, args...); }

inline bool IsErrorEnabled() { return LogService::IsLevelEnabled(LogLevel::Error); }
inline bool IsVerboseEnabled(std::string_view channel) { return LogService::IsLevelEnabled(channel, LogLevel::Verbose); }
// clang-format on

} // namespace Log

/// A failed assertion is logged, and the caller goes on.
namespace Assert {

void Fail();
void Fail(std::string_view message);

template <class First, class... Rest>
void Fail(std::string_view message, const First& first, const Rest&... rest)
{
    Fail(Text::Format(message, first, rest...));
}

template <class... Details>
void That(bool condition, const Details&... details)
{
    if (!condition)
        Fail(details...);
}

template <class Pointer>
void IsNotNull(const Pointer& value)
{
    That(static_cast<bool>(value), "Expected given value to be non-null");
}

} // namespace Assert

} // namespace Veltrix::Platform::Debugging
