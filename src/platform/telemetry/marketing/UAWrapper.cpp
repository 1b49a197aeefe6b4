/*
 * Decides when the attribution SDK runs and hands it the player's id. DeviceStart keeps the config
 * and services and subscribes to both; from then on a connection or id event first refreshes the
 * stored id and then compares the wanted state with the last one. The first wanted start
 * initialises the SDK, while later changes stop or resume it through one shared call. Standard
 * exceptions from the SDK calls are caught and logged here, so they do not reach the event
 * sources.
 */
#include "platform/telemetry/marketing/UAWrapper.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/ports/Ports.h"
#include "engine/reflect/Type.h"
#include "platform/accounts/auth/IAuthService.h"
#include "platform/telemetry/IUaIdService.h"
#include "platform/telemetry/marketing/IAppsFlyerSdk.h"

namespace Veltrix::Platform::Marketing::Ua {

void UAWrapperBase::LogInfo(const std::string& message) const
{
    const std::string line = logPrepend + message;
    if (LogInfoEvent)
        LogInfoEvent(line);
    else
        WriteLog(LogLevel::Info, line);
}

void UAWrapperBase::LogError(const std::string& message) const
{
    const std::string line = logPrepend + message;
    if (LogErrorEvent)
        LogErrorEvent(line);
    else
        WriteLog(LogLevel::Error, line);
}

// Writes to the engine's log directly, so neither the prefix nor LogErrorEvent applies. An
// argument ab12 of setCustomerUserId shows as setCustomerUserId((std::string)ab12), followed by
// the exception's type and text.
void UAWrapperBase::LogSDKException(const std::exception& error, const std::string& location,
                                    const std::vector<std::string>& arguments) const
{
    const std::string& type = TypeOf(typeid(error)).FullName();
    std::vector<std::string> described;
    for (const std::string& argument : arguments)
        described.push_back("(std::string)" + argument);
    WriteLog(LogLevel::Error,
             Text::Format(logExceptionString, location, Text::Join(", ", described), type + ": " + error.what()));
}

void UAWrapperBase::DeviceStart(std::optional<UAConfig> config, Ref<Auth::IAuthService> authService,
                                Ref<Analytics::Telemetry::IUaIdService> uaIdService)
{
    if (!config || !authService) {
        LogError(!config ? errorMsgNeedsConfig : errorMsgNeedsAuthToStart);
        return;
    }
    // A stored config marks an accepted start, so a second call is refused, while a call refused
    // for a missing argument stores nothing and may be repeated.
    if (!uaIdService || m_appsFlyerStartConfig) {
        LogError(!uaIdService ? errorMsgNeedsUaIdServiceToStart : errorMsgAlreadyStarted);
        return;
    }
    m_appsFlyerStartConfig = std::move(config);
    m_authService = std::move(authService);
    m_uaIdService = std::move(uaIdService);
    m_authService->OnConnected += {this, &UAWrapperBase::OnAuthConnectionChanged};
    m_uaIdService->OnPlayerExternalUaIdChanged() += {this, &UAWrapperBase::OnExternalUaIdChanged};
    // Fills the stored id before the check below, which fails while that id is empty.
    if (!m_uaIdService->PlayerExternalUaId().value_or("").empty())
        UpdateExternalId();
    if (ShouldAppsFlyerBeEnabled())
        DeviceAppsFlyerStart();
}

bool UAWrapperBase::IsSignedInAdult() const
{
    return m_authService && m_authService->IsConnected() && !m_authService->IsMinor();
}

bool UAWrapperBase::ShouldAppsFlyerBeEnabled() const
{
    return IsSignedInAdult() && !m_appsFlyerPlayerExternalId.empty() && m_uaIdService
           && !m_uaIdService->PlayerOptedOut();
}

void UAWrapperBase::UpdateExternalId()
{
    if (!IsSignedInAdult() || !m_uaIdService)
        return;
    const std::string id = m_uaIdService->PlayerExternalUaId().value_or("");
    // An empty id leaves the last one in place, and a change of letter case alone, such as AB12 to
    // ab12, does not reach the SDK again.
    if (id.empty() || (!m_appsFlyerPlayerExternalId.empty() && Text::EqualsIgnoreCase(m_appsFlyerPlayerExternalId, id)))
        return;
    LogInfo(Text::Format(infoMsgExternalIdSet, id));
    m_appsFlyerPlayerExternalId = id;
    try {
        Ports::Get<IAppsFlyerSdk>().setCustomerUserId(id);
    } catch (const std::exception& error) {
        LogSDKException(error, "setCustomerUserId", {id});
    }
}

void UAWrapperBase::DeviceAppsFlyerStart()
{
    if (m_appsFlyerInternallyStarted) {
        LogError(errorMsgSDKStart);
        return;
    }
    LogInfo(infoMsgSDKStart);
    DeviceImplementationAppsFlyerStart(*m_appsFlyerStartConfig);
    m_appsFlyerInternallyStarted = true;
    m_appsFlyerEnabled = true;
    // Both flags are already set when the callback runs, and it is taken out of the config first,
    // so it cannot run twice.
    if (auto started = std::exchange(m_appsFlyerStartConfig->OnStarted, nullptr))
        started();
}

void UAWrapperBase::DeviceAppsFlyerSetEnabled(bool enabled)
{
    if (enabled == m_appsFlyerEnabled)
        return;
    LogInfo(Text::Format(infoMsgSDKEnabled, enabled ? "True" : "False"));
    // Set first: a start below marks the SDK enabled itself.
    m_appsFlyerEnabled = enabled;
    // Once started, both directions go through the stop call, which reads the flag just set:
    // signing out leads to stopSDK(true), signing in again to stopSDK(false).
    if (m_appsFlyerInternallyStarted)
        DeviceImplementationAppsFlyerStop();
    else if (enabled)
        DeviceAppsFlyerStart();
}

void UAWrapperBase::OnAuthConnectionChanged(bool)
{
    // The order matters: for an adult who has just connected, the id is stored first, so the check
    // can already pass.
    UpdateExternalId();
    DeviceAppsFlyerSetEnabled(ShouldAppsFlyerBeEnabled());
}

void UAWrapperBase::OnExternalUaIdChanged(bool, const std::optional<std::string>&)
{
    UpdateExternalId();
    DeviceAppsFlyerSetEnabled(ShouldAppsFlyerBeEnabled());
}

void UAWrapper::UAStart(std::optional<UAConfig> appsFlyerConfig, Ref<Auth::IAuthService> authService,
                        Ref<Analytics::Telemetry::IUaIdService> uaIdService)
{
    DeviceStart(std::move(appsFlyerConfig), std::move(authService), std::move(uaIdService));
}

void UAWrapper::DeviceImplementationAppsFlyerStart(const UAConfig& config)
{
    try {
        IAppsFlyerSdk& sdk = Ports::Get<IAppsFlyerSdk>();
        sdk.initSDK(config.AppsFlyerDevKey, config.AppsFlyerAppId);
        sdk.startSDK();
    } catch (const std::exception& error) {
        LogSDKException(error, appsFlyerFunctionStart, {});
    }
}

void UAWrapper::DeviceImplementationAppsFlyerStop()
{
    try {
        Ports::Get<IAppsFlyerSdk>().stopSDK(!AppsFlyerEnabledFlag());
    } catch (const std::exception& error) {
        LogSDKException(error, appsFlyerFunctionStart, {});
    }
}

} // namespace Veltrix::Platform::Marketing::Ua
