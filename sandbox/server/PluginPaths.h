#pragma once

/// Where the plugin posts its messages. A fault injected for one of these paths stands for a bad network.
namespace Sandbox::PluginPaths {

inline constexpr const char* ALL = "/plugin/";
inline constexpr const char* SIGN_IN = "/plugin/signin";
inline constexpr const char* EXCHANGE = "/plugin/exchange";

} // namespace Sandbox::PluginPaths
