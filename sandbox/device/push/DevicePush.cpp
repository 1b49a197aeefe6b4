/*
 * Plays the Android push manager for the client, which reaches it through Java calls by class
 * name. Asking for a token stores the caller's handler and posts the issue to the main thread, and
 * the handler then hears of the new token. The extension also fills in the Firebase settings.
 */
#include "sandbox/device/push/DevicePush.h"

#include "core/api/plugin/FirebaseConfig.h"
#include "engine/runtime/Workers.h"
#include "sandbox/device/Device.h"

namespace Sandbox {

namespace {

constexpr const char* PUSH_MANAGER = "com.veltrixproject.platform.push.PushManager";

const Device::Extension PUSH([](Device& device) {
    device.Add<DevicePush>(device.Java());
    HostSettings::Set(Tavro::FirebaseConfig::APPLICATION_ID, "sandbox-test-application");
    HostSettings::Set(Tavro::FirebaseConfig::WEB_API_KEY, "sandbox-test-key");
    HostSettings::Set(Tavro::FirebaseConfig::SENDER_ID, "sandbox-test-sender");
    HostSettings::Set(Tavro::FirebaseConfig::ADJUST_TOKEN, "sandbox-test-token");
});

} // namespace

DevicePush::DevicePush(JavaClasses& java)
{
    const JavaObject manager = JavaProxy(PUSH_MANAGER)
                                   .Method("getToken", this, &DevicePush::GetToken)
                                   .Method("deleteToken", this, [this] { m_token.reset(); })
                                   .ToObject();
    // The four strings are accepted and ignored; each call returns the same manager.
    java.Define(PUSH_MANAGER)
        .Method("getInstance", this,
                [manager](JavaObject, std::string, std::string, std::string, std::string) { return manager; });
}

void DevicePush::IssueToken()
{
    m_token = fmt::format("sandbox-push-token-{}", ++m_tokensIssued);
    if (m_handler)
        m_handler.Call("onTokenChanged", m_token);
}

std::optional<std::string> DevicePush::GetToken(JavaObject handler)
{
    m_handler = std::move(handler);
    // The first request returns nothing, as the token is issued later. The check runs inside the
    // job, so two requests queued together issue one token.
    MainThread::Post({this, [this] {
                          if (!m_token)
                              IssueToken();
                      }});
    return m_token;
}

} // namespace Sandbox
