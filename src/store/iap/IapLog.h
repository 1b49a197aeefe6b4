#pragma once

#include "foundation/logging/Log.h"

/// The purchase module's channel of the platform log. Each message begins with its writer's name in brackets.
namespace Veltrix::Platform::InAppPurchases::Internal::IapLog {

inline constexpr std::string_view CHANNEL = "IAP";

// clang-format off
template <class... Args> void Verbose(std::string_view text, const Args&... args) { Debugging::Log::VerboseToChannel(CHANNEL, text, args...); }
template <class... Args> void Info(std::string_view text, const Args&... args) { Debugging::Log::InfoToChannel(CHANNEL, text, args...); }
template <class... Args> void Warn(std::string_view text, const Args&... args) { Debugging::Log::WarnToChannel(CHANNEL, text, args...); }
template <class... Args> void Error(std::string_view text, const Args&... args) { Debugging::Log::ErrorToChannel(CHANNEL, text, args...); }
inline bool IsVerboseEnabled() { return Debugging::Log::IsVerboseEnabled(CHANNEL); }
// clang-format on

} // namespace Veltrix::Platform::InAppPurchases::Internal::IapLog
