#include "platform/accounts/signin/AppleAuthSource.h"

#include "engine/ports/HostSettings.h"
#include "platform/accounts/auth/AuthSettings.h"
#include "platform/accounts/auth/CredentialCache.h"
#include "platform/accounts/util/CoreUtil.h"
#include "platform/accounts/util/LogApi.h"
#include "protocol/auth/Token.h"

namespace Veltrix::Platform::Auth {

namespace {
constexpr const char* NO_METHOD = "No method has been defined to get an Apple Token from the web.";
constexpr const char* NO_TOKEN = "No id token returned";
} // namespace

AppleAuthSource::AppleAuthSource(std::string webClientId, GetAppleTokenFromWeb getAppleTokenFromWeb)
    : m_webClientId(std::move(webClientId))
    , m_getAppleTokenFromWebMethod(std::move(getAppleTokenFromWeb))
    , m_idToken(CredentialCache::Read(CredentialCache::APPLE_TOKEN))
{
    if (!m_idToken.empty())
        m_parsedAppleIdToken = ParsedAppleIdToken::FromJWT(m_idToken);
}

std::optional<std::string> AppleAuthSource::IdTokenOf(std::string_view response)
{
    for (const std::string& part : Text::Split(response, '&')) {
        const std::vector<std::string> pieces = Text::Split(part, '=');
        if (pieces.size() >= 2 && pieces[0] == "id_token")
            return pieces[1];
    }
    return std::nullopt;
}

void AppleAuthSource::ClearCredentials()
{
    m_idToken.clear();
    m_parsedAppleIdToken.reset();
    CredentialCache::Clear(CredentialCache::APPLE_TOKEN);
}

std::optional<Protocol::AnyMessage> AppleAuthSource::CurrentToken() const
{
    if (!m_idToken.empty())
        return Protocol::AnyMessage(Token::AppleToken{.IdToken = m_idToken});
    LogApi::Error("Empty Apple IdToken.");
    return std::nullopt;
}

Task<> AppleAuthSource::LoginSequence()
{
    m_lastFailureReason = FailureReason::Unknown;
    LogApi::Info("Getting token from web....");
    const Task<std::string> response = AskTheWeb();
    std::optional<std::string> idToken;
    try {
        idToken = IdTokenOf(co_await response);
    } catch (const CancelledError&) { // The page let go of its promise unanswered.
        m_lastFailureReason = FailureReason::Canceled;
    }
    if (!idToken)
        throw Error(NO_TOKEN);

    m_idToken = std::move(*idToken);
    m_parsedAppleIdToken = ParsedAppleIdToken::FromJWT(m_idToken);
    CredentialCache::Write(CredentialCache::APPLE_TOKEN, m_idToken);
}

Task<> AppleAuthSource::Refresh()
{
    try {
        co_await LoginSequence();
    } catch (const CancelledError&) {
        throw; // A sign-in that was let go is no failure to warn of.
    } catch (const Error& error) {
        LogApi::Warn(error.what());
        throw;
    }
}

Task<std::string> AppleAuthSource::AskTheWeb() const
{
    const std::string address = SignInAddress();
    if (!m_getAppleTokenFromWebMethod) {
        LogApi::Warn(NO_METHOD);
        throw Error(NO_METHOD);
    }
    const Promise<std::string> response;
    m_getAppleTokenFromWebMethod(address, response);
    return response.ToTask();
}

std::string AppleAuthSource::SignInAddress() const
{
    if (m_webClientId.empty())
        LogApi::Warn("Web client id is empty.");
    const std::string redirectBase = HostSettings::Find(AuthSettings::APPLE_REDIRECT_BASE_URL).value_or("");
    return CoreUtil::UrlParamsBuilder(HostSettings::Find(AuthSettings::APPLE_AUTHORIZE_URL).value_or(""))
        .AddParameter("client_id", m_webClientId)
        .AddParameter("redirect_uri", redirectBase + "/apple/android/" + m_webClientId)
        .AddParameter("response_type", "code+id_token")
        .AddParameter("scope", "email")
        .AddParameter("response_mode", "form_post")
        .ToString();
}

} // namespace Veltrix::Platform::Auth
