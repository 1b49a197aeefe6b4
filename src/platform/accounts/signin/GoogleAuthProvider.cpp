#include "platform/accounts/signin/GoogleAuthProvider.h"

#include "platform/accounts/signin/GoogleAuthSource.h"

namespace Veltrix::Platform::Auth {

GoogleAuthProvider::GoogleAuthProvider(std::string clientId)
    : m_clientId(std::move(clientId))
{
}

std::string GoogleAuthProvider::Id() const
{
    return GoogleAuthSource::ID;
}

IPromise<AuthProviderLoginResult> GoogleAuthProvider::Login(const IAuthProviderOptions&)
{
    return ToPromise(LoginAfresh(std::make_shared<GoogleAuthSource>(m_clientId), "Google login failed: "));
}

IPromise<AuthProviderLoginResult> GoogleAuthProvider::LoginWithCachedCredentials()
{
    return CompletedPromise(AuthProviderLoginResult(std::make_shared<GoogleAuthSource>(m_clientId)));
}

void GoogleAuthProvider::Logout()
{
    GoogleAuthSource(m_clientId).ClearCredentials();
}

} // namespace Veltrix::Platform::Auth
