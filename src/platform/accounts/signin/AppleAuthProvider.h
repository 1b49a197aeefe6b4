#pragma once

#include "platform/accounts/signin/AppleAuthSource.h"

namespace Veltrix::Platform::Auth {

struct AppleAuthProviderOptions : IAuthProviderOptions {};

/// Signs in with an Apple account, on a web page. Without a method to show it, every sign-in fails.
class AppleAuthProvider final : public IAuthProvider {
public:
    explicit AppleAuthProvider(std::string webClientId = "", GetAppleTokenFromWeb getAppleTokenFromWeb = {});

    std::string Id() const override;
    IPromise<AuthProviderLoginResult> Login(const IAuthProviderOptions& options) override;
    IPromise<AuthProviderLoginResult> LoginWithCachedCredentials() override;
    void Logout() override;

private:
    std::shared_ptr<AppleAuthSource> NewSource() const;

    const std::string m_webClientId;
    const GetAppleTokenFromWeb m_getAppleTokenFromWebMethod;
};

} // namespace Veltrix::Platform::Auth
