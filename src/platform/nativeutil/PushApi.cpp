#include "platform/nativeutil/PushApi.h"

#include "engine/ports/JavaProxy.h"
#include "engine/ports/SystemInfo.h"

namespace Veltrix::Platform::Push {

namespace {
constexpr const char* NO_PUSH_MANAGER = "InitializePushManager failed";
}

PushApi::PushApi(const std::optional<std::string>& applicationId, const std::optional<std::string>& apiKey,
                 const std::optional<std::string>& senderId, const std::optional<std::string>& projectId)
    : m_tokenHandler(JavaProxy(ANDROID_INTERFACE).Method("onTokenChanged", this, &PushApi::OnTokenChanged).ToObject())
{
    if (SystemInfo::Current().platform != HostPlatform::Android)
        throw InvalidOperationError("This should only run on Android!");
    if (!applicationId || !apiKey || !senderId || !projectId)
        throw InvalidOperationError("Parameters must not be null");
    try {
        m_pushManager =
            JavaObject::Class("com.veltrixproject.platform.push.PushManager")
                .Call<JavaObject>("getInstance", Java::Activity(), applicationId, apiKey, senderId, projectId);
    } catch (const JavaError&) {
        throw InvalidOperationError(NO_PUSH_MANAGER);
    }
}

std::optional<std::string> PushApi::GetToken()
{
    return PushManager().Call<std::optional<std::string>>("getToken", m_tokenHandler);
}

void PushApi::DeleteToken()
{
    PushManager().Call("deleteToken");
}

const JavaObject& PushApi::PushManager() const
{
    if (!m_pushManager)
        throw InvalidOperationError(NO_PUSH_MANAGER);
    return m_pushManager;
}

void PushApi::OnTokenChanged(const std::optional<std::string>& token)
{
    TokenChanged(token.value_or(""));
}

} // namespace Veltrix::Platform::Push
