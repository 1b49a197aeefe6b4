#pragma once

#include "engine/scene/Component.h"
#include "foundation/promises/Future.h"
#include "platform/accounts/tokens/ITokenProviderService.h"
#include "platform/social/core/AccountServices.h"
#include "platform/social/core/PlayerProfileDetails.h"

#include <memory>
#include <optional>

namespace Veltrix::Platform::Auth {
class IAuthService;
}

namespace Veltrix::Platform::CrossGameSocial {

class ErrorControllerManager;
class ServiceLocator;

namespace ProviderInfoHelper {
/// A fresh default request for Google, Facebook or Apple; null, after an error line, for any other type.
std::shared_ptr<Auth::ITokenRequestOptions> GetProviderTokenRequestOptions(ProviderType type);
} // namespace ProviderInfoHelper

/// What the account-link flows need: the link service, the provider tokens and the signed-in session.
class IAccountLinkManager : public virtual Object {
public:
    virtual Ref<IAccountLinkService> AccountLinkService() const = 0;
    virtual Ref<Auth::ITokenProviderService> AuthTokenProviderService() const = 0;
    virtual Ref<Auth::IAuthService> AuthService() const = 0;
};

class AccountLinkManager final : public Component, public IAccountLinkManager {
public:
    static void Describe(TypeBuilder<AccountLinkManager>& type);

    /// Takes the token provider service, the authentication service and the RPC manager from the locator. Without
    /// an RPC manager it uses the locator's account-link service, if it has one.
    void Initialize(const ServiceLocator& serviceLocator);

    Ref<IAccountLinkService> AccountLinkService() const override { return m_accountLinkService; }
    Ref<Auth::ITokenProviderService> AuthTokenProviderService() const override { return m_tokenProviderService; }
    Ref<Auth::IAuthService> AuthService() const override { return m_authService; }

private:
    Ref<Quarnix::IRpcManager> m_rpcManager;
    std::shared_ptr<CrossGameSocial::AccountLinkService> m_ownService;
    Ref<IAccountLinkService> m_accountLinkService;
    Ref<Auth::ITokenProviderService> m_tokenProviderService;
    Ref<Auth::IAuthService> m_authService;
};

/// Links, unlinks and lists the account's sign-in providers, shows the server's refusals as toasts, and keeps the
/// last list it got.
class IAccountLinkHelperService : public virtual Object {
public:
    virtual Promises::Future<PlayerLoginDetails> GetLinkedLogins() = 0;
    /// A cancelled sign-in with the provider sends nothing and gives the last list.
    virtual Promises::Future<PlayerLoginDetails> AddLinkedLogin(const std::string& providerId,
                                                                const Auth::ITokenRequestOptions& options) = 0;
    /// The provider of the current sign-in cannot be unlinked.
    virtual bool AllowUnlinkLogin(const std::string& provider) const = 0;
    virtual Promises::Future<PlayerLoginDetails> RemoveLinkedLogin(const std::string& providerId) = 0;
    virtual const std::optional<PlayerLoginDetails>& CachedLoginDetails() const = 0;
};

class AccountLinkHelperService final : public IAccountLinkHelperService {
public:
    static constexpr const char* ADD_LOGIN_GENERIC_ERROR_KEY = "add_login_error_message";
    static constexpr const char* LOGIN_TAKEN_ERROR_KEY = "login_taken_error_message";
    static constexpr const char* REMOVE_LOGIN_ERROR_KEY = "remove_login_error_message";
    static constexpr const char* LOGIN_NOT_REMOVABLE_ERROR_KEY = "login_not_removable_error_message";

    /// Takes the account-link manager and the error toasts from the locator.
    explicit AccountLinkHelperService(const ServiceLocator& serviceLocator);

    Promises::Future<PlayerLoginDetails> GetLinkedLogins() override;
    Promises::Future<PlayerLoginDetails> AddLinkedLogin(const std::string& providerId,
                                                        const Auth::ITokenRequestOptions& options) override;
    bool AllowUnlinkLogin(const std::string& provider) const override;
    Promises::Future<PlayerLoginDetails> RemoveLinkedLogin(const std::string& providerId) override;
    const std::optional<PlayerLoginDetails>& CachedLoginDetails() const override { return m_state->cached; }

private:
    struct State {
        std::optional<PlayerLoginDetails> cached;
    };

    /// Success and cancellation come as they are; any other result fails.
    Promises::Future<Auth::TokenProviderResult> GetProviderToken(const std::string& providerId,
                                                                 const Auth::ITokenRequestOptions& options);
    Ref<IAccountLinkService> Service() const;
    void ShowError(const char* key) const;

    Ref<IAccountLinkManager> m_accountLinkManager;
    Ref<ErrorControllerManager> m_errorControllerManager;
    // Shared with the replies under way, which may outlive the service.
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace Veltrix::Platform::CrossGameSocial
