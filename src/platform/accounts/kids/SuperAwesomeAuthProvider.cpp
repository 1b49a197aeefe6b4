#include "platform/accounts/kids/SuperAwesomeAuthProvider.h"

#include "platform/accounts/kids/SuperAwesomeAuthSource.h"
#include "platform/accounts/util/LogApi.h"

namespace Veltrix::Platform::Auth {

namespace {

constexpr int WEB_REQUEST_TIMEOUT_MS = 10000;

AuthProviderLoginResult Succeeded(const std::shared_ptr<SuperAwesomeAuthSource>& source)
{
    AuthProviderLoginResult result(source);
    result.IsMinor = source->IsMinor();
    result.IsDeprecated = !result.IsMinor;
    return result;
}

AuthProviderLoginResult Failed(SuperAwesomeFailureReason reason)
{
    LogApi::Warn("Initial SuperAwesome login failed: {0}", reason);
    AuthProviderLoginResult result;
    if (reason != SuperAwesomeFailureReason::Unknown) {
        const auto response = std::make_shared<SuperAwesomeAuthProviderResponse>();
        response->OtherFailureReason = reason;
        result.AuthProviderResponse = response;
    }
    return result;
}

} // namespace

SuperAwesomeAuthProvider::SuperAwesomeAuthProvider(std::string clientId, std::string clientSecret)
    : m_clientId(std::move(clientId))
    , m_clientSecret(std::move(clientSecret))
{
}

std::string SuperAwesomeAuthProvider::Id() const
{
    return SuperAwesomeAuthSource::ID;
}

IPromise<AuthProviderLoginResult> SuperAwesomeAuthProvider::Login(const IAuthProviderOptions& options)
{
    const auto* typed = dynamic_cast<const SuperAwesomeAuthProviderOptions*>(&options);
    return ToPromise(LoginAfresh(typed ? *typed : SuperAwesomeAuthProviderOptions("", "")));
}

IPromise<AuthProviderLoginResult> SuperAwesomeAuthProvider::LoginWithCachedCredentials()
{
    return CompletedPromise(Succeeded(GetAuthSource()));
}

void SuperAwesomeAuthProvider::Logout()
{
    GetAuthSource()->ClearCredentials();
}

std::shared_ptr<SuperAwesomeAuthSource> SuperAwesomeAuthProvider::GetAuthSource() const
{
    return std::make_shared<SuperAwesomeAuthSource>(m_clientId, m_clientSecret, WEB_REQUEST_TIMEOUT_MS);
}

Task<AuthProviderLoginResult> SuperAwesomeAuthProvider::LoginAfresh(SuperAwesomeAuthProviderOptions options)
{
    const auto source = GetAuthSource();
    source->ClearCredentials();
    const TaskSource<bool> ended;
    source->Login(options.Username, options.Password, options.RequiredPermissions, ended.Setter());
    const bool success = co_await ended;
    co_return success ? Succeeded(source) : Failed(source->LastFailureReason());
}

} // namespace Veltrix::Platform::Auth
