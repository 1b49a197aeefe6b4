/*
 * Forwards the map module's messages to the platform log, one function per severity, with a shared
 * channel name that keeps them together.
 */
#include "map/tiles/Log.h"

#include "foundation/logging/Log.h"

namespace Veltrix::Platform::Maps::Logging::Log {

namespace {

constexpr std::string_view CHANNEL = "Maps";

} // namespace

void Warning(std::string_view text)
{
    Debugging::Log::WarnToChannel(CHANNEL, text);
}

void Error(std::string_view text)
{
    Debugging::Log::ErrorToChannel(CHANNEL, text);
}

void Fatal(std::string_view text)
{
    Debugging::Log::FatalToChannel(CHANNEL, text);
}

} // namespace Veltrix::Platform::Maps::Logging::Log
