#include "foundation/logging/Log.h"

#include "engine/base/ProcessWide.h"

#include <map>

namespace Veltrix::Platform::Debugging {

namespace {

constexpr std::string_view ASSERT_ADVICE = "You might consider changing to use the debug versions of the veltrix "
                                           "platform libraries for more context on this error";

struct State {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogStream>> streams;
    std::map<std::string, LogLevel, std::less<>> channelMaxLogLevels;
};

ProcessWide<State> s_state;

} // namespace

void LogService::AddStream(std::shared_ptr<ILogStream> stream)
{
    const std::lock_guard lock(s_state->mutex);
    s_state->streams.push_back(std::move(stream));
}

void LogService::SetChannelMaxLogLevel(std::string_view channel, LogLevel level)
{
    const std::lock_guard lock(s_state->mutex);
    s_state->channelMaxLogLevels[std::string(channel)] = level;
}

LogLevel LogService::MaxLogLevel()
{
    return LogLevel::Verbose;
}

bool LogService::IsLevelEnabled(std::string_view channel, LogLevel level)
{
    const std::lock_guard lock(s_state->mutex);
    if (s_state->streams.empty())
        return false;
    const auto own = s_state->channelMaxLogLevels.find(channel);
    return (own != s_state->channelMaxLogLevels.end() ? own->second : MaxLogLevel()) >= level;
}

bool LogService::IsLevelEnabled(LogLevel level)
{
    return IsLevelEnabled("", level);
}

void LogService::LogToStreams(std::string_view channel, LogLevel level, std::string_view message)
{
    std::unique_lock lock(s_state->mutex);
    const auto streams = s_state->streams;
    lock.unlock();
    for (const auto& stream : streams)
        stream->LogMessage(channel, level, message);
}

void Assert::Fail()
{
    Log::Error("Assert hit!\n{0}", ASSERT_ADVICE);
}

void Assert::Fail(std::string_view message)
{
    Log::Error("Assert hit!  Details: {0}\n{1}", message, ASSERT_ADVICE);
}

} // namespace Veltrix::Platform::Debugging
