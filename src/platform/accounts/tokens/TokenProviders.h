#pragma once

#include "platform/accounts/auth/IAuthProvider.h"
#include "platform/accounts/tokens/ITokenProviderService.h"

namespace Veltrix::Platform::Auth {

/// Gets a token by a provider's interactive login, and holds its source until the caller has cleaned up.
class LoginTokenProvider : public ITokenProvider {
public:
    std::string Id() const override { return m_provider->Id(); }
    IPromise<TokenProviderResult> RequestToken(const ITokenRequestOptions& options) override;
    void CleanupToken();

protected:
    /// The name is for messages. The provider's sources must be TokenAuthSources.
    LoginTokenProvider(std::string name, std::unique_ptr<IAuthProvider> provider);

private:
    Task<TokenProviderResult> Request();

    const std::string m_name;
    const std::unique_ptr<IAuthProvider> m_provider;
    std::shared_ptr<IAuthSource> m_activeAuthSource;
};

class GoogleTokenProvider final : public LoginTokenProvider {
public:
    explicit GoogleTokenProvider(std::string clientId);
};

class FacebookTokenProvider final : public LoginTokenProvider {
public:
    FacebookTokenProvider();
};

} // namespace Veltrix::Platform::Auth
