#include "platform/plugin/LogApi.h"

#include "engine/base/ProcessWide.h"
#include "engine/reflect/Type.h"
#include "platform/plugin/AsyncTaskQueue.h"
#include "platform/plugin/native/Bindings.h"

namespace Veltrix::Quarnix {

namespace {

struct State {
    std::mutex mutex;
    LogHandler handler;
    LogLevel level = LogLevel::Info;
};

ProcessWide<State> s_state;

LogHandler HandlerFor(LogLevel lvl)
{
    const std::lock_guard lock(s_state->mutex);
    return s_state->level >= lvl ? s_state->handler : nullptr;
}

} // namespace

void LogApi::SetLogHandler(LogHandler handler)
{
    const std::lock_guard lock(s_state->mutex);
    s_state->handler = std::move(handler);
}

void LogApi::SetLogLevel(LogLevel level)
{
    const std::lock_guard lock(s_state->mutex);
    s_state->level = level;
}

void LogApi::Write(const LogGroup& group, LogLevel lvl, std::string text)
{
    if (LogHandler handler = HandlerFor(lvl))
        AsyncTaskQueue::RunOnMain(Unowned([handler = std::move(handler), lvl, text] { handler(lvl, text); }));
    if (lvl <= LogLevel::Info)
        WriteNative("Pellam", group, lvl, text);
}

void LogApi::WriteLine(const LogGroup& group, LogLevel lvl, const char* text)
{
    if (LogHandler handler = HandlerFor(lvl))
        AsyncTaskQueue::RunOnMain(
            Unowned([handler = std::move(handler), lvl, text = std::string(text)] { handler(lvl, text); }));
    if (lvl <= LogLevel::Info)
        PluginBindings::AddMurrelLog("Pellam", group.name, lvl, text);
}

void LogApi::WriteNative(const std::string& tag, const LogGroup& group, LogLevel lvl, const std::string& text)
{
    PluginBindings::AddMurrelLog(tag, group.name, lvl, text.c_str());
}

void LogApi::LogError(const LogGroup& group, const std::exception& error)
{
    // The last place is for a stack trace, which exceptions do not carry.
    LogError(group, "{0} - {1}\n{2}", TypeOf(typeid(error)).FullName(), error.what(), "");
}

void LogApi::LogError(const std::exception& error)
{
    LogError(LogGroup(), error);
}

std::string LogApi::FullText(const std::exception& error)
{
    return fmt::format("{}: {}", TypeOf(typeid(error)).FullName(), error.what());
}

} // namespace Veltrix::Quarnix
