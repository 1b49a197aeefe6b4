/*
 * Stands in for two marketing SDKs by writing each call down as a line of text and keeping the
 * little state that a run may query. The extension adds both objects to the Device under the
 * interfaces the client uses. The messaging one also defines Java classes, so calls that bypass
 * the C++ interface end up in the same object.
 */
#include "sandbox/device/marketing/MarketingSdks.h"

#include "engine/base/Enum.h"
#include "platform/telemetry/marketing/PandexWrapper.h"
#include "sandbox/device/Device.h"

#include <fmt/format.h>

namespace Sandbox {

namespace {

namespace Notifications = Veltrix::Platform::Marketing::Notifications;

const Device::Extension MARKETING([](Device& device) {
    device.Add<AttributionSdk, Veltrix::Platform::Marketing::Ua::IAppsFlyerSdk>();
    device.Add<MessagingSdk, Notifications::IPandexSdk>(device.Java());
});

// Turns whichever alternative the variant holds into text, so the lines look alike for event and
// attribute values.
template <class Variant>
std::string Text(const Variant& value)
{
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, bool>)
                return held ? "true" : "false";
            else
                return fmt::format("{}", held);
        },
        value);
}

} // namespace

void AttributionSdk::initSDK(const std::string& devKey, const std::string& appID)
{
    m_calls.push_back(fmt::format("initSDK {} {}", devKey, appID));
}

void AttributionSdk::startSDK()
{
    m_calls.emplace_back("startSDK");
    m_isStarted = true;
}

// Stopping and starting are separate flags: after stopSDK(true), startSDK alone does not make
// IsRunning true, stopSDK(false) must come too.
void AttributionSdk::stopSDK(bool isSDKStopped)
{
    m_calls.push_back(fmt::format("stopSDK {}", isSDKStopped));
    m_isStopped = isSDKStopped;
}

void AttributionSdk::setCustomerUserId(const std::string& id)
{
    m_calls.push_back("setCustomerUserId " + id);
    m_customerUserId = id;
}

MessagingSdk::MessagingSdk(JavaClasses& java)
{
    java.Define(Notifications::PandexSdkBinding::LOGGER_CLASS).Method("setLogLevel", this, [this](int level) {
        m_logLevel = level;
    });
    // Built once and captured by value below, so each getInstance call hands out the same Java
    // object.
    const JavaObject instance =
        JavaProxy(Notifications::PandexSdkBinding::SDK_CLASS)
            .Method("requestImmediateDataFlush", this, [this] { m_calls.emplace_back("Flush"); })
            .ToObject();
    java.Define(Notifications::PandexSdkBinding::SDK_CLASS).Method("getInstance", this, [instance](JavaObject) {
        return instance;
    });
}

void MessagingSdk::LogCustomEvent(const std::string& eventName, const OrderedMap<std::string, EventValue>& properties)
{
    std::string line = "LogCustomEvent " + eventName + " {";
    // The separator depends on the last character written: nothing follows the opening brace, so
    // A=1 and B=2 give "{A: 1, B: 2}".
    for (const auto& [key, value] : properties)
        line += fmt::format("{}{}: {}", line.back() == '{' ? "" : ", ", key, Text(value));
    m_calls.push_back(line + "}");
}

void MessagingSdk::SetCustomUserAttribute(const std::string& key, const AttributeValue& value)
{
    m_calls.push_back(fmt::format("SetCustomUserAttribute {} {}", key, Text(value)));
}

void MessagingSdk::ChangeUser(const std::string& externalId)
{
    m_calls.push_back("ChangeUser " + externalId);
    m_user = externalId;
}

void MessagingSdk::EnableSDK()
{
    m_calls.emplace_back("EnableSDK");
    m_isEnabled = true;
}

void MessagingSdk::DisableSDK()
{
    m_calls.emplace_back("DisableSDK");
    m_isEnabled = false;
}

// Forgets the user only; the noted calls, the enabled flag and the log level stay.
void MessagingSdk::WipeData()
{
    m_calls.emplace_back("WipeData");
    m_user.clear();
}

void MessagingSdk::RegisterPushToken(const std::string& token)
{
    m_calls.push_back("RegisterPushToken " + token);
}

void MessagingSdk::SetPushNotificationSubscriptionType(SubscriptionType type)
{
    m_calls.push_back("SetPushNotificationSubscriptionType " + EnumName(type));
}

} // namespace Sandbox
