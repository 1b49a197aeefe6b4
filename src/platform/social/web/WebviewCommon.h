#pragma once

#include "engine/scene/Component.h"
#include "foundation/logging/Log.h"
#include "foundation/promises/Failure.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/social/core/SystemLanguageUtil.h"

#include <cstdint>
#include <string>
#include <string_view>

// Small shared pieces of the social web view module: its log, constants, locale and the cover over the game.

namespace Veltrix::Platform::SocialWebview::Internal {

using CrossGameSocial::Internal::SystemLanguage;

namespace TollakConstants {
inline constexpr std::string_view LogChannelName = "Tollak";
/// Where the companion web application lives when the host names no address. Build settings.
inline constexpr std::string_view DefaultTollakBackendUrl = "https://social.corvane.example/api";
inline constexpr std::string_view DefaultTollakFrontendUrlBase = "https://social.corvane.example";
} // namespace TollakConstants

/// The module's log: every line goes on the platform log's "Tollak" channel.
namespace SocialWebviewLog {
// clang-format off
/// Trace output is not built.
template <class... Args> void Trace(std::string_view, const Args&...) {}
template <class... Args> void Verbose(std::string_view message, const Args&... args) { Debugging::Log::VerboseToChannel(TollakConstants::LogChannelName, message, args...); }
template <class... Args> void Info(std::string_view message, const Args&... args) { Debugging::Log::InfoToChannel(TollakConstants::LogChannelName, message, args...); }
template <class... Args> void Warn(std::string_view message, const Args&... args) { Debugging::Log::WarnToChannel(TollakConstants::LogChannelName, message, args...); }
template <class... Args> void Error(std::string_view message, const Args&... args) { Debugging::Log::ErrorToChannel(TollakConstants::LogChannelName, message, args...); }
template <class... Args> void Fatal(std::string_view message, const Args&... args) { Debugging::Log::FatalToChannel(TollakConstants::LogChannelName, message, args...); }
template <class... Args> void LogToLevel(Debugging::LogLevel level, std::string_view message, const Args&... args) { Debugging::Log::LogToChannel(TollakConstants::LogChannelName, level, message, args...); }
// clang-format on
inline bool IsVerboseEnabled()
{
    return Debugging::Log::IsVerboseEnabled(TollakConstants::LogChannelName);
}
} // namespace SocialWebviewLog

namespace LogUtil {
/// The platform level of a page's console method ("error", "warn", "info", "debug", "log", "trace"); Off, after an
/// error line, for any other.
Debugging::LogLevel ToPlatformLogLevel(std::string_view jsLogMethod);
} // namespace LogUtil

namespace SystemLanguageUtil {
using CrossGameSocial::Internal::SystemLanguageUtil::LanguageCodeForLanguage;
}

/// The device's language and country, as the web application is told them.
class LocaleService final : public virtual Object {
public:
    void Initialize(Ref<Quarnix::IDeviceManager> deviceManager) { m_deviceManager = std::move(deviceManager); }

    SystemLanguage Language() const;
    std::string LanguageCode() const { return SystemLanguageUtil::LanguageCodeForLanguage(Language()); }
    /// "US" without a device manager.
    std::string CountryCode() const;

private:
    Ref<Quarnix::IDeviceManager> m_deviceManager;
};

namespace OsUtil {
inline std::string GetPlatformString()
{
    return "android";
}
} // namespace OsUtil

/// Owns the cover that takes the game's touches while the web view is open.
class InputEventService final : public Component {
public:
    static void Describe(TypeBuilder<InputEventService>& type);

    void EnableInputEvents(bool enable);
    const Ref<SceneObject>& InputBlocker() const { return m_inputBlocker; }
    /// For a service made without its template.
    void SetInputBlocker(Ref<SceneObject> inputBlocker) { m_inputBlocker = std::move(inputBlocker); }

private:
    Ref<SceneObject> m_inputBlocker;
};

/// Fails the promise as cancelled when it goes out of scope, unless it was completed first: a routine that is
/// stopped with its component leaves nobody waiting for ever.
template <class Promise>
struct CancelUnlessCompleted {
    ~CancelUnlessCompleted() { promise.CompleteFailed(Promises::PromiseCancelledException()); }
    Promise promise;
};

namespace TimeUtil {
/// The current UTC time on the engine's clock, in milliseconds since the Unix epoch.
int64_t GetMsSinceEpoch();
} // namespace TimeUtil

} // namespace Veltrix::Platform::SocialWebview::Internal
