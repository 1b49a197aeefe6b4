#pragma once

#include "engine/base/Text.h"
#include "engine/object/Callback.h"
#include "platform/plugin/native/NativeRecords.h"

namespace Veltrix::Platform::Chat {

using Quarnix::LogLevel;
using ChatLogHandler = Callback<void(LogLevel, const std::string&)>;

/// How the host hears the chat module's log.
struct VeltrixChatPlugin {
    struct InitContext {
        ChatLogHandler LogHandler;
        LogLevel DefaultLogLevel = LogLevel::Info;
    };

    /// May be called again; the last context holds.
    static void Initialize(const InitContext& context);
};

/// The chat module's own log switch: silent until the host initialises the module. Messages given arguments are
/// composite formats.
namespace LogApi {

void Write(LogLevel level, const std::string& text);

template <class... Args>
void Info(std::string_view message, const Args&... args)
{
    Write(LogLevel::Info, sizeof...(Args) ? Text::Format(message, args...) : std::string(message));
}

template <class... Args>
void Error(std::string_view message, const Args&... args)
{
    Write(LogLevel::Error, sizeof...(Args) ? Text::Format(message, args...) : std::string(message));
}

} // namespace LogApi

} // namespace Veltrix::Platform::Chat
