#pragma once

#include "platform/accounts/auth/IAuthProvider.h"

namespace Veltrix::Platform::Auth {

struct FacebookAuthProviderOptions : IAuthProviderOptions {};

/// Signs in with a Facebook account. A cached login shows the sign-in screen if the SDK is logged out.
class FacebookAuthProvider final : public IAuthProvider {
public:
    std::string Id() const override;
    IPromise<AuthProviderLoginResult> Login(const IAuthProviderOptions& options) override;
    IPromise<AuthProviderLoginResult> LoginWithCachedCredentials() override;
    void Logout() override;
};

} // namespace Veltrix::Platform::Auth
