#pragma once

#include "engine/base/Error.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// Receives every line of the engine's log while it exists, on the thread that wrote the line.
/// With no sink, lines go to standard error.
class LogSink {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;
    /// An observer only listens: while no other sink exists, lines still go to standard error.
    enum class Role { Destination, Observer };

    explicit LogSink(Receiver receiver, Role role = Role::Destination);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Receiver m_receiver;
    Role m_role;
};

/// Any thread may log.
void WriteLog(LogLevel level, std::string_view message);
void LogException(const std::exception& error);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// A dispatch boundary: runs the step, logs what it throws, and tells whether it got through.
template <class Step>
bool Guarded(Step&& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        LogException(error);
        return false;
    }
}

} // namespace Engine
