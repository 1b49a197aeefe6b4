#include "platform/accounts/signin/FacebookAuthProvider.h"

#include "engine/ports/Java.h"
#include "engine/ports/Ports.h"
#include "platform/accounts/signin/FacebookAuthSource.h"
#include "platform/accounts/signin/IFacebookSdk.h"

namespace Veltrix::Platform::Auth {

namespace {

Task<> InitializeFacebookSdk()
{
    auto& sdk = Ports::Get<IFacebookSdk>();
    if (sdk.IsInitialized())
        co_return;
    // The SDK sets this switch for its own ends.
    auto& bridge = Ports::Get<IJavaBridge>();
    const bool wasDebugging = bridge.isDebugging;
    co_await sdk.Initialize();
    bridge.isDebugging = wasDebugging;
}

Task<AuthProviderLoginResult> FacebookAuth(bool isCachedLogin)
{
    co_await InitializeFacebookSdk();
    const auto source = std::make_shared<FacebookAuthSource>();
    if (isCachedLogin && Ports::Get<IFacebookSdk>().IsLoggedIn())
        co_return AuthProviderLoginResult(source);
    co_return co_await LoginAfresh(source, "Initial Facebook login failed: ");
}

} // namespace

std::string FacebookAuthProvider::Id() const
{
    return FacebookAuthSource::ID;
}

IPromise<AuthProviderLoginResult> FacebookAuthProvider::Login(const IAuthProviderOptions&)
{
    return ToPromise(FacebookAuth(false));
}

IPromise<AuthProviderLoginResult> FacebookAuthProvider::LoginWithCachedCredentials()
{
    return ToPromise(FacebookAuth(true));
}

void FacebookAuthProvider::Logout()
{
    FacebookAuthSource().ClearCredentials();
}

} // namespace Veltrix::Platform::Auth
