#include "platform/accounts/signin/GoogleAuthSource.h"

#include "engine/base/Files.h"
#include "engine/base/ProcessWide.h"
#include "engine/ports/HostSettings.h"
#include "engine/ports/Ports.h"
#include "engine/ports/SystemInfo.h"
#include "platform/accounts/auth/AuthSettings.h"
#include "platform/accounts/auth/VeltrixAuthPlugin.h"
#include "platform/accounts/signin/ParsedIdToken.h"
#include "platform/accounts/util/Claims.h"
#include "platform/accounts/util/WebUtil.h"
#include "protocol/auth/Token.h"

namespace Veltrix::Platform::Auth {

namespace {

constexpr int OAUTH_TIMEOUT_MS = 10000;

ProcessWide<IGoogleSignIn::Configuration> s_configuration;

bool IsDevelopmentMode()
{
    return SystemInfo::Current().isEditor;
}

IGoogleSignIn& ConfiguredSdk()
{
    auto& sdk = Ports::Get<IGoogleSignIn>();
    sdk.Configure(*s_configuration);
    return sdk;
}

} // namespace

GoogleAuthSource::GoogleAuthSource(std::string clientId)
{
    const std::string& rcPath = VeltrixAuthPlugin::DesktopRcPath();
    if (IsDevelopmentMode() && !rcPath.empty() && Files::Exists(rcPath))
        m_veltrixRcContents = Claims::Parse(Files::ReadText(rcPath));
    *s_configuration = {.webClientId = std::move(clientId),
                        .requestsEmail = true,
                        .requestsIdToken = true,
                        .additionalScopes = {"openid"}};
}

void GoogleAuthSource::ClearCredentials()
{
    m_user = {};
    if (!IsDevelopmentMode())
        ConfiguredSdk().SignOut();
}

bool GoogleAuthSource::IsTokenValid() const
{
    if (m_user.idToken.empty())
        return false;
    const auto parsed = ParsedGoogleIdToken::FromJWT(m_user.idToken);
    return parsed && parsed->IsValid();
}

std::optional<Protocol::AnyMessage> GoogleAuthSource::CurrentToken() const
{
    if (!m_user.idToken.empty())
        return Protocol::AnyMessage(Token::GoogleToken{.IdToken = m_user.idToken});
    LogApi::Error("Empty Google IdToken.");
    return std::nullopt;
}

Task<> GoogleAuthSource::LoginSequence()
{
    m_lastFailureReason = FailureReason::Unknown;
    if (IsDevelopmentMode())
        co_await GetTokenForEditor();
    else if (!co_await TakeUser(ConfiguredSdk().SignIn()))
        throw Error(EnumName(m_lastFailureReason));
}

Task<> GoogleAuthSource::Refresh()
{
    m_lastFailureReason = FailureReason::Unknown;
    if (IsDevelopmentMode())
        co_return co_await GetTokenForEditor();
    if (co_await TakeUser(ConfiguredSdk().SignInSilently()))
        co_return;
    try {
        co_await LoginSequence();
    } catch (const CancelledError&) {
        // No wait of the sequence ends in a cancellation today: TakeUser turns the player's cancel into the Error of
        // the reason Canceled, warned of below as any other reason. Should one come, it goes on unwarned.
        throw;
    } catch (const Error& error) {
        LogApi::Warn(error.what());
        throw;
    }
}

Task<bool> GoogleAuthSource::TakeUser(Task<IGoogleSignIn::User> signIn)
{
    try {
        m_user = co_await signIn;
        co_return true;
    } catch (const CancelledError&) {
        m_lastFailureReason = FailureReason::Canceled;
        throw Error(EnumName(m_lastFailureReason));
    } catch (const std::exception& error) {
        LogApi::Warn("Unhandled Google Login Error: {0}", error.what());
        co_return false;
    }
}

Task<> GoogleAuthSource::GetTokenForEditor()
{
    WebFields form{{"grant_type", "refresh_token"}};
    for (const char* name : {"client_id", "client_secret", "refresh_token"}) {
        if (form.emplace_back(name, Claims::String(m_veltrixRcContents[name])).second.empty())
            throw Error("VeltrixRc not found or malformed.");
    }

    LogApi::Info("Sending OAuth id_token request with veltrixRc credentials...");
    const std::string url = HostSettings::Get(AuthSettings::GOOGLE_OAUTH_URL) + "/oauth2/v4/token";
    const auto outcome = co_await WebUtil::SendRequest(WebRequest::PostForm(url, form), OAUTH_TIMEOUT_MS);
    if (outcome.Response.status != 200)
        throw Error("OAuth id_token request failure: {}", outcome.Response.status);

    m_user.idToken = IdTokenOf(outcome.Response.Text());
    LogApi::Info("Received new Google id_token.");
}

std::string GoogleAuthSource::IdTokenOf(std::string_view reply)
{
    std::string idToken = Claims::String(Claims::Parse(reply)["id_token"]);
    if (idToken.empty())
        throw Error("Empty id_token in OAuth response.");
    return idToken;
}

} // namespace Veltrix::Platform::Auth
