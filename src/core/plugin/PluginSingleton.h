#pragma once

#include "engine/base/Bytes.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "protocol/runtime/AnyMessage.h"

#include <optional>

/// The game's way to the platform plugin, which its first user starts. Main thread only.
namespace Tavro::PluginSingleton {

inline constexpr const char* PRODUCT_NAME = "Corvane";
inline constexpr const char* PRODUCT_VERSION = "1.0";
inline constexpr const char* PRODUCT_TOKEN_IDENTIFIER = "corvane_background";

/// Host setting: "true" starts the plugin's debug log server, whose lines carry account names and positions.
inline constexpr std::string_view DEBUG_LOG_SERVER_SETTING = "plugin.debugLogServer";

Ref<Quarnix::IQuarnixPlugin> Get();
/// Empty until Get has started the plugin.
Ref<Quarnix::IQuarnixPlugin> GetIfStarted();

/// The game's entities are map objects.
Protocol::AnyMessage ParseMapObject(const std::string& guid, const std::optional<Bytes>& payload);

} // namespace Tavro::PluginSingleton
