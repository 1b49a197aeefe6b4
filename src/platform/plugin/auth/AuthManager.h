#pragma once

#include "platform/plugin/auth/IAuthManager.h"

namespace Veltrix::Quarnix {

class IAuthBindings;

/// Carries credentials from a session's source to the native plugin, and turns its answers into AuthEvents.
class AuthManager final : public IAuthManager {
public:
    static constexpr int32_t AuthTokenRequestsMax = 3;

    AuthManager(IAsyncTaskQueue& taskQueue, IAuthBindings& authBindings);

    const std::string& ServerHostPort() const override { return m_serverHostPort; }
    SharedEvent<AuthEvent>& AuthEvents() override { return m_authEvents; }
    void StartSession(std::optional<std::string> serverHostPort, std::shared_ptr<IAuthSource> authSource,
                      const SessionOptions& sessionOptions = {}) override;
    void StopSession() override;

    /// The failed token requests that are still tolerated.
    int32_t AuthTokenRequestCount() const { return m_tokenRequestCount; }

    /// Called on a native thread.
    void OnNativeChannelAuthEvent(const void* buffer);

private:
    void Announce(AuthEvent event);
    void ProcessEvent(NativeChannelAuthEvent status);
    void ProcessNormalEvent(NativeChannelAuthEvent status);
    void RequestToken();
    void OnCredentials(const std::optional<Bytes>& credentials);
    void OnTokenRequestFailed();
    void OnDeadEnd(AuthEvent reason);
    void OnEventAfterDeadEnd(NativeChannelAuthEvent status);

    IAsyncTaskQueue& m_taskQueue;
    IAuthBindings& m_authBindings;
    SharedEvent<AuthEvent> m_authEvents;
    std::string m_serverHostPort;
    std::shared_ptr<IAuthSource> m_authSource; ///< Set exactly while a session is started.
    SessionOptionsData m_sessionOptions;
    int m_sessionNumber = 0;
    int32_t m_tokenRequestCount = 0;
    bool m_sessionAuthorized = false;
    std::optional<AuthEvent> m_deadEnd; ///< The latest dead end's reason; lasts across sessions.
};

} // namespace Veltrix::Quarnix
