#pragma once

#include "engine/base/Log.h"
#include "foundation/logging/Log.h"

namespace Engine {

/// For the rest of the run, copies the platform modules' log into the engine's, where a test can take its lines.
inline void CapturePlatformLog()
{
    namespace Debugging = Veltrix::Platform::Debugging;

    struct Stream final : Debugging::ILogStream {
        void LogMessage(std::string_view channel, Debugging::LogLevel level, std::string_view message) override
        {
            WriteLog(level <= Debugging::LogLevel::Error     ? LogLevel::Error
                     : level == Debugging::LogLevel::Warning ? LogLevel::Warning
                                                             : LogLevel::Info,
                     channel.empty() ? std::string(message) : fmt::format("{}: {}", channel, message));
        }
    };
    Debugging::LogService::AddStream(std::make_shared<Stream>());
}

} // namespace Engine
