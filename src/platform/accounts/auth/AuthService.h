#pragma once

#include "platform/accounts/auth/IAuthService.h"

#include <map>

namespace Veltrix::Platform::Auth {

/// Runs a provider's sign-in, hands its source to the plugin's session, and waits for the session's outcome.
class AuthService final : public IAuthService {
public:
    struct InitOptions {
        std::string ServerHost;
        Ref<IAuthManager> AuthManager;
    };

    explicit AuthService(InitOptions options);

    /// The server withdrew a session that was connected.
    Event<const AuthResult&> OnAuthorizationRevoked;

    const std::string& ServerHost() const { return m_serverHost; }
    bool IsActiveAuthProviderDeprecated() const { return m_isActiveAuthProviderDeprecated; }

    bool IsConnected() const override { return m_isConnected; }
    std::string ActiveAuthProviderId() const override;
    bool CachedCredentialsExist() const override { return !CachedAuthProviderId().empty(); }
    std::string CachedAuthProviderId() const override;
    bool FirstTimeAuthCompleted() const override;
    bool IsMinor() const override { return m_isMinor; }

    void RegisterAuthProviders(const std::vector<std::shared_ptr<IAuthProvider>>& providers) override;
    IPromise<AuthResult> Login(const std::string& authProviderId, const IAuthProviderOptions& providerOptions,
                               const AuthSessionOptions& sessionOptions) override;
    IPromise<AuthResult> LoginWithCachedCredentials() override;
    void Logout() override;
    void CancelPendingLogin() override;

private:
    /// Without options, the provider uses its cached credentials.
    IPromise<AuthResult> DoLogin(const std::string& providerId, const IAuthProviderOptions* options);
    void RefuseUnknownProvider(const std::string& providerId);
    Task<> SignIn(std::string providerId, IPromise<AuthProviderLoginResult> providerLogin);
    Routine RunAuthentication(std::string providerId, std::shared_ptr<IAuthSource> source);
    void StopAuthentication();
    void StartSession(std::shared_ptr<IAuthSource> source);
    void HandleAuthEvents(AuthEvent event);
    void ClearAuthState(AuthEvent event);
    void SetConnected(bool isConnected);
    void CompleteLogin(const AuthResult& result);

    const std::string m_serverHost;
    const Ref<IAuthManager> m_authManager;
    std::map<std::string, std::shared_ptr<IAuthProvider>> m_authProviders;

    Ref<IAuthProvider> m_activeAuthProvider;
    AuthSessionOptions m_activeSessionOptions;
    AuthEvent m_currentAuthEvent = AuthEvent::Undefined;
    std::optional<Promise<AuthResult>> m_connectionPromise;
    RoutineHandle m_connectionRoutine;
    int m_attempt = 0; ///< Counts logins, so that the late answer of one that gave way is known.
    bool m_isSessionStarted = false;
    bool m_isConnected = false;
    bool m_isMinor = false;
    bool m_isActiveAuthProviderDeprecated = false;
};

} // namespace Veltrix::Platform::Auth
