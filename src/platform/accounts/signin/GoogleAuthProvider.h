#pragma once

#include "platform/accounts/auth/IAuthProvider.h"

namespace Veltrix::Platform::Auth {

struct GoogleAuthProviderOptions : IAuthProviderOptions {};

/// Signs in with the phone's Google account.
class GoogleAuthProvider final : public IAuthProvider {
public:
    explicit GoogleAuthProvider(std::string clientId);

    std::string Id() const override;
    IPromise<AuthProviderLoginResult> Login(const IAuthProviderOptions& options) override;
    IPromise<AuthProviderLoginResult> LoginWithCachedCredentials() override;
    void Logout() override;

private:
    const std::string m_clientId;
};

} // namespace Veltrix::Platform::Auth
