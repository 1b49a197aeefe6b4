/*
 * Puts the reporting function's name in front of a message and writes the result to the engine's
 * log as an error.
 */
#include "ar/sdk/ARLog.h"

namespace Veltrix::Ormek::ARLog {

std::string Line(const std::source_location& caller, std::string_view message)
{
    return fmt::format("#{}#: {}", caller.function_name(), message);
}

void Error(std::string_view message, const std::source_location& caller)
{
    Engine::WriteLog(Engine::LogLevel::Error, Line(caller, message));
}

} // namespace Veltrix::Ormek::ARLog
