#pragma once

#include "platform/accounts/util/AuthPromises.h"
#include "platform/plugin/auth/IAuthManager.h"

namespace Veltrix::Platform::Auth {

using Quarnix::AuthEvent;
using Quarnix::CredentialsCallback;
using Quarnix::IAuthManager;
using Quarnix::IAuthSource;

/// What one kind of provider needs for a login.
struct IAuthProviderOptions {
    virtual ~IAuthProviderOptions() = default;
};

/// One kind of provider's detail of a failure.
struct IAuthProviderResponse {
    virtual ~IAuthProviderResponse() = default;
};

/// How a provider's own sign-in ended.
struct AuthProviderLoginResult {
    /// A failure.
    AuthProviderLoginResult() = default;
    explicit AuthProviderLoginResult(std::shared_ptr<IAuthSource> authSource)
        : Status(AuthEvent::Authorized)
        , AuthSource(std::move(authSource))
    {
    }

    bool Success() const { return Status == AuthEvent::Authorized; }

    AuthEvent Status = AuthEvent::Unauthorized;
    std::shared_ptr<IAuthSource> AuthSource;
    bool IsMinor = false;
    bool IsDeprecated = false;
    bool WasCanceled = false;
    std::shared_ptr<const IAuthProviderResponse> AuthProviderResponse;
};

/// One way to sign in. It yields the source from which a session takes its credentials.
class IAuthProvider : public virtual Object {
public:
    virtual std::string Id() const = 0;
    virtual IPromise<AuthProviderLoginResult> Login(const IAuthProviderOptions& options) = 0;
    virtual IPromise<AuthProviderLoginResult> LoginWithCachedCredentials() = 0;
    /// Clears the provider's stored credentials.
    virtual void Logout() = 0;
};

} // namespace Veltrix::Platform::Auth
