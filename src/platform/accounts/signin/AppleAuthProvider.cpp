#include "platform/accounts/signin/AppleAuthProvider.h"

namespace Veltrix::Platform::Auth {

AppleAuthProvider::AppleAuthProvider(std::string webClientId, GetAppleTokenFromWeb getAppleTokenFromWeb)
    : m_webClientId(std::move(webClientId))
    , m_getAppleTokenFromWebMethod(std::move(getAppleTokenFromWeb))
{
}

std::shared_ptr<AppleAuthSource> AppleAuthProvider::NewSource() const
{
    return std::make_shared<AppleAuthSource>(m_webClientId, m_getAppleTokenFromWebMethod);
}

std::string AppleAuthProvider::Id() const
{
    return AppleAuthSource::ID;
}

IPromise<AuthProviderLoginResult> AppleAuthProvider::Login(const IAuthProviderOptions&)
{
    return ToPromise(LoginAfresh(NewSource(), "Apple login failed: "));
}

IPromise<AuthProviderLoginResult> AppleAuthProvider::LoginWithCachedCredentials()
{
    return CompletedPromise(AuthProviderLoginResult(NewSource()));
}

void AppleAuthProvider::Logout()
{
    NewSource()->ClearCredentials();
}

} // namespace Veltrix::Platform::Auth
