#pragma once

#include "foundation/logging/Log.h"

/// The sync's channel of the platform log.
namespace Veltrix::Platform::Pacewell::AsLog {

inline constexpr std::string_view CHANNEL = "Pace Well";

// clang-format off
template <class... Args> void Info(std::string_view text, const Args&... args) { Debugging::Log::InfoToChannel(CHANNEL, text, args...); }
template <class... Args> void Warn(std::string_view text, const Args&... args) { Debugging::Log::WarnToChannel(CHANNEL, text, args...); }
template <class... Args> void Error(std::string_view text, const Args&... args) { Debugging::Log::ErrorToChannel(CHANNEL, text, args...); }
// clang-format on

} // namespace Veltrix::Platform::Pacewell::AsLog
