#pragma once

#include "platform/accounts/auth/IAuthProvider.h"
#include "platform/accounts/kids/SuperAwesomeFailureReason.h"

namespace Veltrix::Platform::Auth {

class SuperAwesomeAuthSource;

struct SuperAwesomeAuthProviderOptions : IAuthProviderOptions {
    SuperAwesomeAuthProviderOptions(std::string username, std::string password,
                                    std::vector<std::string> requiredPermissions = {})
        : Username(std::move(username))
        , Password(std::move(password))
        , RequiredPermissions(std::move(requiredPermissions))
    {
    }

    std::string Username;
    std::string Password;
    std::vector<std::string> RequiredPermissions; ///< What a minor's parent must have granted.
};

struct SuperAwesomeAuthProviderResponse : IAuthProviderResponse {
    SuperAwesomeFailureReason OtherFailureReason = SuperAwesomeFailureReason::Unknown;
};

/// Signs in with a kids account. It counts as deprecated for those who are no longer minors.
class SuperAwesomeAuthProvider : public IAuthProvider {
public:
    SuperAwesomeAuthProvider(std::string clientId, std::string clientSecret);

    std::string Id() const override;
    IPromise<AuthProviderLoginResult> Login(const IAuthProviderOptions& options) override;
    IPromise<AuthProviderLoginResult> LoginWithCachedCredentials() override;
    void Logout() override;

protected:
    virtual std::shared_ptr<SuperAwesomeAuthSource> GetAuthSource() const;

private:
    Task<AuthProviderLoginResult> LoginAfresh(SuperAwesomeAuthProviderOptions options);

    const std::string m_clientId;
    const std::string m_clientSecret;
};

} // namespace Veltrix::Platform::Auth
