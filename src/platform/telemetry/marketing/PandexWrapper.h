#pragma once

#include "engine/object/Ref.h"
#include "platform/telemetry/IPandexSender.h"
#include "platform/telemetry/TelemetryLog.h"
#include "platform/telemetry/marketing/IPandexSdk.h"

#include <functional>
#include <memory>
#include <optional>

namespace Veltrix::Platform::Auth {
class IAuthService;
}

namespace Veltrix::Platform::Marketing::Notifications {

using Analytics::Telemetry::PandexProperties;
using Analytics::Telemetry::PandexValue;

/// Logs the player in to the player-messaging service once the game asks, the player is a connected adult and the
/// server named a messaging id; switches or drops the user, forwards events, attributes and the push token, and
/// disables and wipes the SDK for minors and on logout. One per process; main thread.
namespace PandexWrapper {

void GameLogin(Ref<Auth::IAuthService> authService, std::function<void(bool)> callback);
void GameLogout();
void ChangeUser(const std::string& userId, bool subscribed);
void RegisterPandexPushMessages(const std::string& registrationId);
void SetUserPushNotificationSubscriptionType(PandexNotificationSubscriptionType type);
void LogCustomEvent(const std::string& eventName, const PandexProperties& properties);
void SetCustomUserAttribute(const std::string& key, const std::optional<PandexValue>& value);
void FlushData();
void WipeData();
void DisableSDK();
void InitializePandexSdk();
void OnAuthConnectionChanged(bool isConnected);

bool SdkCallEnabled();
void SetSdkCallEnabled(bool enabled);
bool IsLoggedIn();
bool IsLoginRequested();
/// The property as the SDK takes it: 64-bit and unsigned integers narrowed when they fit, floats widened.
PandexEventValue ToEventValue(const PandexValue& value);
/// The attribute as the SDK takes it; absent when the value does not fit.
std::optional<PandexAttributeValue> ToAttributeValue(const PandexValue& value);

} // namespace PandexWrapper

/// The telemetry library's way to the messaging service: refuses everything without a connected adult.
class PandexSender final : public Analytics::Telemetry::IPandexSender {
public:
    void Initialize(Ref<Auth::IAuthService> authService) { m_authService = std::move(authService); }

    void SwitchUser(bool optedOut, const std::string& userId) override;
    void SendEvent(const std::string& eventName, const PandexProperties& properties) override;
    void SendAttribute(const std::string& attributeName, const PandexValue& attributeValue) override;

private:
    bool IsAuthValid() const;

    Ref<Auth::IAuthService> m_authService;
};

/// Direct calls into the SDK's Android classes.
namespace PandexSdkBinding {

constexpr const char* LOGGER_CLASS = "com.pandex.support.PandexLogger";
constexpr const char* SDK_CLASS = "com.pandex.Pandex";

void SetLogLevel(int32_t level);
/// Asks the SDK to send what it holds now.
void FlushData();

} // namespace PandexSdkBinding

/// The wrapper's own log, to handlers of the telemetry library's kind. Silent until enabled.
namespace PandexLogService {

using Analytics::Telemetry::ILogHandler;
using Analytics::Telemetry::LogLevel;

constexpr int32_t SDK_LOG_LEVEL_ENABLED = 2;
constexpr int32_t SDK_LOG_LEVEL_SILENT = 2147483647;

void EnableLogging(bool enabled);
bool IsLoggingEnabled();
void RegisterLogHandler(std::shared_ptr<ILogHandler> handler);
void LogMessage(LogLevel level, const std::string& message, const std::string& exceptionLocation);

} // namespace PandexLogService

namespace Logging::Log {

template <class... Args>
std::string FormatLine(std::string_view format, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0)
        return std::string(format);
    else
        return Text::Format(format, args...);
}

template <class... Args>
void Info(std::string_view format, const Args&... args)
{
    if (PandexLogService::IsLoggingEnabled())
        PandexLogService::LogMessage(PandexLogService::LogLevel::Info, FormatLine(format, args...), {});
}

template <class... Args>
void Warn(std::string_view format, const Args&... args)
{
    if (PandexLogService::IsLoggingEnabled())
        PandexLogService::LogMessage(PandexLogService::LogLevel::Warning, FormatLine(format, args...), {});
}

template <class... Args>
void Error(const std::string& exceptionLocation, std::string_view format, const Args&... args)
{
    if (PandexLogService::IsLoggingEnabled())
        PandexLogService::LogMessage(PandexLogService::LogLevel::Error, FormatLine(format, args...), exceptionLocation);
}

} // namespace Logging::Log

} // namespace Veltrix::Platform::Marketing::Notifications
