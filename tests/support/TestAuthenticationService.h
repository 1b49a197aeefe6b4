#pragma once

#include "account/api/signin/IAuthenticationService.h"

#include <string>
#include <vector>

namespace Tavro {

/// Signed in or not, as the test says: for tests of what waits for the sign-in, not of the sign-in itself.
class TestAuthenticationService final : public IAuthenticationService {
public:
    AuthStatus Status() const override { return status; }
    bool HasCachedCredentials() const override { return false; }
    bool FirstTimeAuthCompleted() const override { return true; }
    std::string CachedAuthProviderId() const override { return {}; }
    void LoginWithGoogle() override {}
    void LoginWithApple() override {}
    void LoginWithFacebook() override {}
    void LoginWithSuperAwesome(const std::string&, const std::string&, const std::vector<std::string>&) override {}
    void Logout() override {}
    const std::shared_ptr<Veltrix::Platform::Auth::ITokenProviderService>& TokenProviderService() const override
    {
        return tokens;
    }

    AuthStatus status = AuthStatus::Authorized;
    std::shared_ptr<Veltrix::Platform::Auth::ITokenProviderService> tokens;
};

} // namespace Tavro
