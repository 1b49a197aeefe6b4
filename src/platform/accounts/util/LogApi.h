#pragma once

#include "engine/base/Text.h"
#include "engine/object/Callback.h"
#include "platform/plugin/native/NativeRecords.h"

/// The log of the authentication module. With arguments, a text is a composite format.
namespace Veltrix::Platform::Auth::LogApi {

using Level = Quarnix::LogLevel;
using Handler = Callback<void(Level, const std::string&)>;

void SetLogHandler(Handler handler);
void SetLogLevel(Level level);
void Write(Level level, const std::string& message);

template <class First, class... Rest>
void Write(Level level, const std::string& format, const First& first, const Rest&... rest)
{
    Write(level, Text::Format(format, first, rest...));
}

// clang-format off
template <class... Args> void Info(const std::string& text, const Args&... args) { Write(Level::Info, text, args...); }
template <class... Args> void Warn(const std::string& text, const Args&... args) { Write(Level::Warning, text, args...); }
template <class... Args> void Error(const std::string& text, const Args&... args) { Write(Level::Error, text, args...); }
// clang-format on

} // namespace Veltrix::Platform::Auth::LogApi
