#pragma once

#include "engine/ports/HostSettings.h"

/// The configuration of the push and attribution back ends. What belongs to their operator is a host setting.
namespace Tavro::FirebaseConfig {

inline constexpr const char* PROJECT_ID = "corvane-rel";
inline constexpr const char* CONFIG_FOLDER = "corvane-rel";
inline constexpr const char* ADJUST_ENVVIRONMENT = "Production";

// The names of the settings: `HostSettings::Get(FirebaseConfig::SENDER_ID)`.
inline constexpr std::string_view APPLICATION_ID = "push.applicationId";
inline constexpr std::string_view WEB_API_KEY = "push.webApiKey";
inline constexpr std::string_view SENDER_ID = "push.senderId";
inline constexpr std::string_view ADJUST_TOKEN = "attribution.appToken";

} // namespace Tavro::FirebaseConfig
