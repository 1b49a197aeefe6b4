#include "platform/accounts/tokens/TokenProviders.h"

#include "platform/accounts/signin/FacebookAuthProvider.h"
#include "platform/accounts/signin/GoogleAuthProvider.h"
#include "platform/accounts/signin/TokenAuthSource.h"
#include "platform/accounts/util/LogApi.h"

namespace Veltrix::Platform::Auth {

LoginTokenProvider::LoginTokenProvider(std::string name, std::unique_ptr<IAuthProvider> provider)
    : m_name(std::move(name))
    , m_provider(std::move(provider))
{
}

IPromise<TokenProviderResult> LoginTokenProvider::RequestToken(const ITokenRequestOptions&)
{
    if (std::exchange(m_activeAuthSource, nullptr))
        LogApi::Warn("Active {0}Token already exists.", m_name);
    return ToPromise(Request());
}

void LoginTokenProvider::CleanupToken()
{
    if (const auto source = std::exchange(m_activeAuthSource, nullptr))
        source->ClearCredentials();
}

Task<TokenProviderResult> LoginTokenProvider::Request()
{
    const AuthProviderLoginResult login = co_await m_provider->Login(IAuthProviderOptions());
    if (!login.Success())
        co_return TokenProviderResult{.ErrorMsg = m_name + " token request failed.", .WasCanceled = login.WasCanceled};

    m_activeAuthSource = login.AuthSource;
    co_return TokenProviderResult{.Success = true,
                                  .Token = dynamic_cast<TokenAuthSource&>(*login.AuthSource).CurrentToken(),
                                  .FinishedHandler = Receipt({this, &LoginTokenProvider::CleanupToken})};
}

GoogleTokenProvider::GoogleTokenProvider(std::string clientId)
    : LoginTokenProvider("Google", std::make_unique<GoogleAuthProvider>(std::move(clientId)))
{
}

FacebookTokenProvider::FacebookTokenProvider()
    : LoginTokenProvider("Facebook", std::make_unique<FacebookAuthProvider>())
{
}

} // namespace Veltrix::Platform::Auth
