#pragma once

#include <string_view>

namespace Tavro::StopwatchManager {

// Marks for timing a stretch of code. They are switched off in this client, and cost nothing.

inline void StartStopwatch(std::string_view /*name*/, std::string_view /*message*/) {}
inline void LogStopwatchElapsed(std::string_view /*name*/, std::string_view /*message*/) {}
inline void StopStopwatch(std::string_view /*name*/, std::string_view /*message*/) {}

} // namespace Tavro::StopwatchManager
