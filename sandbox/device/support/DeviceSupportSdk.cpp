/*
 * Puts a support SDK on the device that only records what it is asked, and sets the host's support
 * key. Each call appends one line of text to a single list, which therefore also shows the order
 * of the calls.
 */
#include "sandbox/device/support/DeviceSupportSdk.h"

#include "engine/ports/HostSettings.h"
#include "sandbox/device/Device.h"

namespace Sandbox {

namespace {

const Device::Extension SUPPORT([](Device& device) {
    device.Add<DeviceSupportSdk, Tavro::IHelpshiftSdk>();
    HostSettings::Set("support.apiKey", "sandbox");
});

} // namespace

void DeviceSupportSdk::Install(std::string_view apiKey, std::string_view domainName, std::string_view appId,
                               const Json& configuration)
{
    m_calls.push_back(fmt::format("Install {} {} {} {}", apiKey, domainName, appId, configuration.Dump()));
}

void DeviceSupportSdk::SetTheme(const std::optional<std::string>& themeName)
{
    // A missing theme name is noted as "(none)", so that it reads differently from an empty one.
    m_calls.push_back("SetTheme " + themeName.value_or("(none)"));
}

void DeviceSupportSdk::RegisterDeviceToken(std::string_view token)
{
    m_calls.push_back(fmt::format("RegisterDeviceToken {}", token));
}

void DeviceSupportSdk::Login(const User& user)
{
    m_calls.push_back(fmt::format("Login {} {}", user.identifier, user.email));
}

void DeviceSupportSdk::ShowFaqs(const Json& configuration)
{
    m_calls.push_back("ShowFaqs " + configuration.Dump());
}

} // namespace Sandbox
