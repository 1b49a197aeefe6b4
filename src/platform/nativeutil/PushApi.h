#pragma once

#include "engine/object/SharedEvent.h"
#include "engine/ports/Java.h"

namespace Veltrix::Platform::Push {

class IPushApi : public virtual Object {
public:
    /// None while the device has no token yet.
    virtual std::optional<std::string> GetToken() = 0;
};

/// The device's push-notification token, from the platform's Android push manager. Failures are
/// InvalidOperationErrors.
class PushApi final : public IPushApi {
public:
    static constexpr const char* ANDROID_INTERFACE = "com.veltrixproject.platform.push.IPushTokenHandler";

    /// Takes the registration values of the push back end's project; all must be there.
    PushApi(const std::optional<std::string>& applicationId, const std::optional<std::string>& apiKey,
            const std::optional<std::string>& senderId, const std::optional<std::string>& projectId);

    std::optional<std::string> GetToken() override;
    void DeleteToken();
    void Dispose() { m_pushManager = {}; }

    /// Raised on the Android side's thread.
    SharedEvent<const std::string&> TokenChanged;

private:
    const JavaObject& PushManager() const;
    void OnTokenChanged(const std::optional<std::string>& token);

    JavaObject m_tokenHandler;
    JavaObject m_pushManager;
};

} // namespace Veltrix::Platform::Push
