#include "map/tiles/Log.h"

#include "engine/base/Log.h"

namespace Veltrix::Platform::Maps::Logging::Log {

namespace {

constexpr std::string_view CHANNEL = "Maps";

} // namespace

void Warning(std::string_view text)
{
    LogWarning("[{}] {}", CHANNEL, text);
}

void Error(std::string_view text)
{
    LogError("[{}] {}", CHANNEL, text);
}

void Fatal(std::string_view text)
{
    LogError("[{}] Fatal: {}", CHANNEL, text);
}

} // namespace Veltrix::Platform::Maps::Logging::Log
