#pragma once

#include "engine/object/Event.h"
#include "platform/accounts/auth/IAuthProvider.h"

namespace Veltrix::Platform::Auth {

/// The outcome of one login.
struct AuthResult {
    AuthEvent AuthStatus = AuthEvent::Undefined;
    bool WasCanceled = false;
    std::shared_ptr<const IAuthProviderResponse> AuthProviderResponse;
};

struct AuthSessionOptions {
    /// Whether the server may create an account for a user it does not know.
    bool AllowNewUserAuth = true;
};

/// Signs the player in to the game server. Main thread only.
class IAuthService : public virtual Object {
public:
    /// Raised with the new value of IsConnected.
    Event<bool> OnConnected;
    Event<> OnLogout;

    virtual bool IsConnected() const = 0;
    /// Empty when there is none.
    virtual std::string ActiveAuthProviderId() const = 0;
    virtual bool CachedCredentialsExist() const = 0;
    virtual std::string CachedAuthProviderId() const = 0;
    virtual bool FirstTimeAuthCompleted() const = 0;
    virtual bool IsMinor() const = 0;

    /// Stops at the first id that is registered already.
    virtual void RegisterAuthProviders(const std::vector<std::shared_ptr<IAuthProvider>>& providers) = 0;

    /// A login that is still pending gives way to this one, and its promise gets this one's outcome.
    virtual IPromise<AuthResult> Login(const std::string& authProviderId, const IAuthProviderOptions& providerOptions,
                                       const AuthSessionOptions& sessionOptions) = 0;
    /// Never lets the server create an account.
    virtual IPromise<AuthResult> LoginWithCachedCredentials() = 0;
    virtual void Logout() = 0;
    /// Only a login that waits for its session can be cancelled, not a provider's own sign-in.
    virtual void CancelPendingLogin() = 0;
};

} // namespace Veltrix::Platform::Auth
