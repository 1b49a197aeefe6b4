#include "platform/accounts/signin/FacebookAuthSource.h"

#include "engine/ports/Ports.h"
#include "engine/runtime/Time.h"
#include "platform/accounts/signin/IFacebookSdk.h"
#include "platform/accounts/util/LogApi.h"
#include "protocol/auth/Token.h"

namespace Veltrix::Platform::Auth {

namespace {

constexpr const char* USER_CANCELED = "fb_auth_user_canceled";

IFacebookSdk& Sdk()
{
    return Ports::Get<IFacebookSdk>();
}

[[noreturn]] void Fail(const IFacebookSdk::Result& result)
{
    if (result.isCancelled)
        throw Error(USER_CANCELED);
    LogApi::Warn("Unhandled Facebook Login Error: {0}", result.error);
    throw Error("fb_auth_failed");
}

} // namespace

void FacebookAuthSource::ClearCredentials()
{
    Sdk().LogOut();
}

bool FacebookAuthSource::IsTokenValid() const
{
    const auto token = Sdk().CurrentToken();
    return token && token->expiry > Time::UtcNow() + REFRESH_TIME_SLOP;
}

std::optional<Protocol::AnyMessage> FacebookAuthSource::CurrentToken() const
{
    if (const auto token = Sdk().CurrentToken())
        return Protocol::AnyMessage(Token::FbTokenProto{.Token = token->text});
    return std::nullopt;
}

bool FacebookAuthSource::WasCanceled(std::string_view message) const
{
    return message == USER_CANCELED;
}

Task<> FacebookAuthSource::LoginSequence()
{
    const auto result = co_await Sdk().LogIn({"email"});
    if (!Sdk().IsLoggedIn())
        Fail(result);
}

Task<> FacebookAuthSource::Refresh()
{
    const auto result = co_await Sdk().RefreshToken();
    if (result.isCancelled)
        LogApi::Error("FB.RefreshAuthToken failed unexpectedly");
    if (result.isCancelled || !result.error.empty())
        Fail(result);
}

} // namespace Veltrix::Platform::Auth
