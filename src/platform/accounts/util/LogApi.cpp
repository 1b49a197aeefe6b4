#include "platform/accounts/util/LogApi.h"

#include "engine/base/ProcessWide.h"

namespace Veltrix::Platform::Auth::LogApi {

namespace {

struct State {
    Handler handler;
    Level level = Level::Info;
};

ProcessWide<State> s_state;

} // namespace

void SetLogHandler(Handler handler)
{
    s_state->handler = std::move(handler);
}

void SetLogLevel(Level level)
{
    s_state->level = level;
}

void Write(Level level, const std::string& message)
{
    if (s_state->level >= level)
        s_state->handler(level, message);
}

} // namespace Veltrix::Platform::Auth::LogApi
