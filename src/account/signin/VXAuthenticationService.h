#pragma once

#include "account/api/signin/IAuthenticationService.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Veltrix::Platform::Auth {
class IAuthService;
class ITokenProviderService;
struct AuthResult;
struct IAuthProviderOptions;
} // namespace Veltrix::Platform::Auth

namespace Tavro {

class EndpointURL;
class PreLoginTelemetryService;
class SignalBus;

/// The game's sign-in over the platform's login service. It signs in with cached credentials at start, and with a
/// source when the player picks one; success is an authorised session, announced by AuthDidSucceedSignal.
class VXAuthenticationService final : public Component, public IAuthenticationService {
public:
    static constexpr const char* GOOGLE = "google";
    static constexpr const char* APPLE = "apple";
    static constexpr const char* FACEBOOK = "facebook";
    static constexpr const char* SUPER_AWESOME = "super_awesome";

    static void Describe(TypeBuilder<VXAuthenticationService>& type);
    /// The account type of a source, for telemetry.
    static AuthProvider ProviderOf(const std::string& authProviderId);

    AuthStatus Status() const override { return m_status; }
    bool HasCachedCredentials() const override;
    bool FirstTimeAuthCompleted() const override;
    std::string CachedAuthProviderId() const override;

    void LoginWithGoogle() override;
    void LoginWithApple() override;
    void LoginWithFacebook() override;
    void LoginWithSuperAwesome(const std::string& username, const std::string& password,
                               const std::vector<std::string>& permissions) override;
    void Logout() override;

    const std::shared_ptr<Veltrix::Platform::Auth::ITokenProviderService>& TokenProviderService() const override
    {
        return m_tokenProviderService;
    }

private:
    void OnAwake() override;

    void RegisterProviders();
    void LoginWithCachedCredentials();
    void Login(const std::string& authProviderId, const Veltrix::Platform::Auth::IAuthProviderOptions& options);
    void HandleLoginResult(const Veltrix::Platform::Auth::AuthResult& result);
    void RequestAuthToken();
    void Fail(AuthStatus status);

    Ref<EndpointURL> m_serverUrl;
    Ref<SignalBus> m_signalBus;
    Ref<PreLoginTelemetryService> m_preLoginTelemetryService;
    std::shared_ptr<Veltrix::Platform::Auth::ITokenProviderService> m_tokenProviderService;
    Ref<Veltrix::Platform::Auth::IAuthService> m_authService;
    std::string m_authProviderID;
    AuthStatus m_status = AuthStatus::AuthorizationPending;
    /// Each attempt's number: the outcome of one that a later attempt replaced is not handled.
    uint64_t m_attempt = 0;
};

} // namespace Tavro
