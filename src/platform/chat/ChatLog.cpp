#include "platform/chat/ChatLog.h"

#include "engine/base/ProcessWide.h"

namespace Veltrix::Platform::Chat {

namespace {

struct State {
    ChatLogHandler handler;
    LogLevel level = LogLevel::Info;
};

ProcessWide<State> s_state;

} // namespace

void VeltrixChatPlugin::Initialize(const InitContext& context)
{
    s_state->handler = context.LogHandler;
    s_state->level = context.DefaultLogLevel;
}

void LogApi::Write(LogLevel level, const std::string& text)
{
    // The chat module runs on the main thread only, so its switch needs no lock.
    const State& state = *s_state;
    if (state.handler && state.level >= level)
        state.handler(level, text);
}

} // namespace Veltrix::Platform::Chat
