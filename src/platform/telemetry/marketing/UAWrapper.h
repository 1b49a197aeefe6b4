/*
 * Splits the attribution start into a base, which holds the state and decides when the SDK should
 * run, and a device class that makes the start and stop calls. UAStart hands its arguments to the
 * base, which calls back through the two DeviceImplementation methods. The started and enabled
 * flags are separate because the SDK is initialised once but may be switched off and on many
 * times.
 */
#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Veltrix::Platform::Auth {
class IAuthService;
}

namespace Veltrix::Platform::Analytics::Telemetry {
class IUaIdService;
}

namespace Veltrix::Platform::Marketing::Ua {

/// How to start the attribution SDK. The developer key is the game's configuration.
struct UAConfig {
    UAConfig(std::string appsFlyerDevKey, std::string appsFlyerAppId)
        : AppsFlyerDevKey(std::move(appsFlyerDevKey))
        , AppsFlyerAppId(std::move(appsFlyerAppId))
    {
    }

    std::string AppsFlyerDevKey;
    std::string AppsFlyerAppId;
    /// Called once after the SDK started.
    std::function<void()> OnStarted;
};

/// Starts the attribution SDK for a connected adult player who has an attribution id and has not opted out, and
/// follows later changes of the id, the opt-out and the sign-in. Main thread.
class UAWrapperBase : public Object {
public:
    static constexpr const char* logPrepend = "#UA Wrapper# ";
    static constexpr const char* errorMsgNeedsConfig = "Needs config to start";
    static constexpr const char* errorMsgNeedsAuthToStart = "Needs Auth Service to start";
    static constexpr const char* errorMsgNeedsUaIdServiceToStart = "Needs UA Id Service to start";
    static constexpr const char* errorMsgAlreadyStarted = "Already started";
    static constexpr const char* infoMsgSDKStart = "SDK started";
    static constexpr const char* errorMsgSDKStart = "SDK failed to start";
    static constexpr const char* infoMsgSDKEnabled = "SDK enabled = {0}";
    static constexpr const char* infoMsgExternalIdSet = "PlayerExternalUaId Set to {0}";
    static constexpr const char* appsFlyerFunctionStart = "Start";
    // {0} is the call, {1} its arguments joined by commas and {2} the exception's type and text.
    static constexpr const char* logExceptionString = "AppsFlyer threw an exception at {0}({1}) {2}";

    /// Optional sinks; without them lines go to the engine's log.
    std::function<void(const std::string&)> LogInfoEvent;
    // Exceptions from the SDK bypass this sink and go to the engine's log.
    std::function<void(const std::string&)> LogErrorEvent;

    // Stays true once set, even while the SDK is stopped after a sign-out; IsEnabled tells the two
    // states apart.
    bool IsStarted() const { return m_appsFlyerInternallyStarted; }
    bool IsEnabled() const { return m_appsFlyerEnabled; }

protected:
    // Runs at most once per wrapper, before IsStarted turns true.
    virtual void DeviceImplementationAppsFlyerStart(const UAConfig& config) = 0;
    // Called for each change after the start, to resume as well as to stop, so an override must
    // read AppsFlyerEnabledFlag, which already holds the new state.
    virtual void DeviceImplementationAppsFlyerStop() = 0;

    void DeviceStart(std::optional<UAConfig> config, Ref<Auth::IAuthService> authService,
                     Ref<Analytics::Telemetry::IUaIdService> uaIdService);
    void LogInfo(const std::string& message) const;
    void LogError(const std::string& message) const;
    void LogSDKException(const std::exception& error, const std::string& location,
                         const std::vector<std::string>& arguments) const;
    bool AppsFlyerEnabledFlag() const { return m_appsFlyerEnabled; }
    const std::optional<UAConfig>& StartConfig() const { return m_appsFlyerStartConfig; }

private:
    bool ShouldAppsFlyerBeEnabled() const;
    bool IsSignedInAdult() const;
    void UpdateExternalId();
    void DeviceAppsFlyerStart();
    void DeviceAppsFlyerSetEnabled(bool enabled);
    void OnAuthConnectionChanged(bool isConnected);
    void OnExternalUaIdChanged(bool optedOut, const std::optional<std::string>& externalId);

    // Set by the accepted DeviceStart and kept from then on; its presence is what refuses a second
    // one.
    std::optional<UAConfig> m_appsFlyerStartConfig;
    bool m_appsFlyerInternallyStarted = false;
    // The last id taken over for the SDK; it survives a sign-out, since updates are skipped while
    // no adult is connected.
    std::string m_appsFlyerPlayerExternalId;
    bool m_appsFlyerEnabled = false;
    Ref<Auth::IAuthService> m_authService;
    Ref<Analytics::Telemetry::IUaIdService> m_uaIdService;
};

/// The wrapper over the device's attribution SDK.
class UAWrapper final : public UAWrapperBase {
public:
    void UAStart(std::optional<UAConfig> appsFlyerConfig, Ref<Auth::IAuthService> authService,
                 Ref<Analytics::Telemetry::IUaIdService> uaIdService);

private:
    void DeviceImplementationAppsFlyerStart(const UAConfig& config) override;
    void DeviceImplementationAppsFlyerStop() override;
};

} // namespace Veltrix::Platform::Marketing::Ua
