#pragma once

#include "engine/base/Bytes.h"
#include "engine/object/Callback.h"
#include "foundation/promises/Failure.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "protocol/runtime/AnyMessage.h"

#include <optional>

namespace Veltrix::Platform::Pacewell {
class IPacewellProvider;
}

namespace Veltrix::Platform::Maps {
class IMapViewManager;
class ITileStreamService;
} // namespace Veltrix::Platform::Maps

/// The game's way to the platform plugin, which its first user starts. Main thread only.
namespace Tavro::PluginSingleton {

inline constexpr const char* PRODUCT_NAME = "Corvane";
inline constexpr const char* PRODUCT_VERSION = "1.0";
inline constexpr const char* PRODUCT_TOKEN_IDENTIFIER = "corvane_background";

/// Host setting: "true" starts the plugin's debug log server, whose lines carry account names and positions.
inline constexpr std::string_view DEBUG_LOG_SERVER_SETTING = "plugin.debugLogServer";

/// Host settings: the game's identity at the sign-in services.
inline constexpr std::string_view GOOGLE_CLIENT_ID_SETTING = "auth.google.clientId";
inline constexpr std::string_view SUPER_AWESOME_CLIENT_ID_SETTING = "auth.kids.clientId";
inline constexpr std::string_view SUPER_AWESOME_CLIENT_SECRET_SETTING = "auth.kids.clientSecret";

/// The first call also starts the map module, which then publishes into the platform's tile stream service.
Ref<Quarnix::IQuarnixPlugin> Get();
/// Empty until Get has started the plugin.
Ref<Quarnix::IQuarnixPlugin> GetIfStarted();

/// The map module's views and its finished tiles; each made on first use.
Veltrix::Platform::Maps::IMapViewManager& GetPlatformMapViewManager();
Veltrix::Platform::Maps::ITileStreamService& GetPlatformTileStreamService();

/// The game's entities are map objects.
Protocol::AnyMessage ParseMapObject(const std::string& guid, const std::optional<Bytes>& payload);

/// The background fitness and location sync. Empty before InitializePacewell.
Ref<Veltrix::Platform::Pacewell::IPacewellProvider> GetPacewell();
Ref<Veltrix::Platform::Pacewell::IPacewellProvider> InitializePacewell(const std::string& url);
/// Runs the dialogs that lead to these services. Without a provider, neither callback is called.
void ConfigurePacewell(bool enableFitness, bool enableBreadcrumbsIfFitnessEnabled, bool enableAwareness,
                       Callback<void(bool)> successCallback,
                       Callback<void(const Veltrix::Platform::Promises::Failure&)> failureCallback);
/// Both tell whether the session is in the wanted state at once; the request itself completes later.
bool TryEnableBreadcrumbSession(const std::string& sessionContext, int64_t sessionDurationSeconds,
                                int32_t minUpdateIntervalSeconds, const std::string& notificationMessage);
bool TryDisableBreadcrumbSession(const std::string& sessionContext);
bool FitnessIsAvailable();
bool FitnessIsEnabled();

} // namespace Tavro::PluginSingleton
