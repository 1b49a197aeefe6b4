#include "platform/accounts/kids/SuperAwesomeAuthSource.h"

#include "engine/base/Encoding.h"
#include "engine/ports/HostSettings.h"
#include "engine/runtime/Time.h"
#include "platform/accounts/auth/AuthSettings.h"
#include "platform/accounts/auth/CredentialCache.h"
#include "platform/accounts/kids/SuperAwesomeUtil.h"
#include "platform/accounts/util/Claims.h"
#include "platform/accounts/util/CoreUtil.h"
#include "platform/accounts/util/LogApi.h"
#include "platform/accounts/util/WebUtil.h"
#include "platform/plugin/AsyncTaskQueue.h"
#include "protocol/auth/Token.h"

namespace Veltrix::Platform::Auth {

using Credentials = SuperAwesomeAuthSource::Credentials;
using Reason = SuperAwesomeFailureReason;

namespace {

constexpr int FORMAT_VERSION = 1;
/// A stored date is its ticks, with this bit to say that they are UTC.
constexpr int64_t UTC_MARK = int64_t{1} << 62;
constexpr Duration SHORTEST_USEFUL_LIFE = Duration::FromSeconds(20);

constexpr int HTTP_OK = 200;
constexpr int HTTP_CREATED = 201;
constexpr int HTTP_FORBIDDEN = 403;
constexpr int HTTP_CONFLICT = 409;

std::string ApiUrl(const std::string& path)
{
    return HostSettings::Get(AuthSettings::KIDS_API_URL) + path;
}

std::string Listed(const std::vector<std::string>& permissions)
{
    return permissions.empty() ? "-" : CoreUtil::Join(",", permissions);
}

DateTime Unpack(const Json& packed)
{
    const int64_t ticks = Claims::Int64(packed).value_or(0) & (UTC_MARK - 1);
    return ticks <= DateTime::Max().Ticks() ? DateTime::FromTicks(ticks) : DateTime::Min();
}

} // namespace

Credentials Credentials::FromJson(std::string_view text)
{
    const Json json = Claims::Parse(text);
    if (Claims::Int32(json["formatVersion"]) != FORMAT_VERSION)
        return {};
    return {Claims::String(json["username"]), Claims::String(json["password"]), Claims::String(json["accessToken"]),
            Unpack(json["expirationTime"]), Claims::IsTrue(json["isMinor"])};
}

std::string Credentials::ToJson() const
{
    return Json(Json::Members{{"formatVersion", FORMAT_VERSION},
                              {"username", Username},
                              {"password", Password},
                              {"accessToken", AccessToken},
                              {"expirationTime", ExpirationTime.Ticks() | UTC_MARK},
                              {"isMinor", IsMinor}})
        .Dump();
}

SuperAwesomeAuthSource::SuperAwesomeAuthSource(std::string clientId, std::string clientSecret, int webRequestTimeoutMs)
    : m_clientId(std::move(clientId))
    , m_clientSecret(std::move(clientSecret))
    , m_webRequestTimeoutMs(webRequestTimeoutMs)
    , m_stored(Credentials::FromJson(CredentialCache::Read(CredentialCache::KIDS_CREDENTIALS)))
{
}

void SuperAwesomeAuthSource::Login(std::string username, std::string password,
                                   std::vector<std::string> requiredPermissions, Callback<void(bool)> resultCallback)
{
    m_requiredPermissions = std::move(requiredPermissions);
    RunTokenRoutine(
        {std::move(username), std::move(password)},
        Unowned([resultCallback](const std::optional<Bytes>& token) { resultCallback(token.has_value()); }));
}

void SuperAwesomeAuthSource::GetCredentials(CredentialsCallback callback)
{
    RunTokenRoutine(m_stored, std::move(callback));
}

void SuperAwesomeAuthSource::ClearCredentials()
{
    m_stored = {};
    CredentialCache::Clear(CredentialCache::KIDS_CREDENTIALS);
}

Task<> SuperAwesomeAuthSource::RunTokenRoutine(Credentials record, CredentialsCallback callback)
{
    m_lastFailureReason = Reason::Unknown;
    std::optional<Bytes> token;
    try {
        if (record.AccessToken.empty() || record.ExpirationTime - Time::UtcNow() <= SHORTEST_USEFUL_LIFE) {
            m_stored = record = co_await SignIn(record);
            CredentialCache::Write(CredentialCache::KIDS_CREDENTIALS, record.ToJson());
        }
        token = Token::SuperAwesomeTokenProto{.Token = record.AccessToken}.ToBytes();
    } catch (const CancelledError&) {
        co_return;
    } catch (const Error& error) {
        LogApi::Error("SuperAwesome auth error: {0}", error.what());
    }
    Quarnix::AsyncTaskQueue::RunOnMain(Unowned([callback, token] { callback(token); }));
}

Task<Credentials> SuperAwesomeAuthSource::SignIn(Credentials record)
{
    if (Validate(co_await RequestPasswordToken(record, Client::Game), record))
        co_return record;

    // An account that is not yet active for this game lacks its permissions.
    const AccessTokenResponse general = co_await RequestPasswordToken(record, Client::Second);
    if (!Validate(co_await Authorize(general.accessToken, record), record))
        FailWithReason();
    co_return record;
}

auto SuperAwesomeAuthSource::RequestPasswordToken(Credentials record, Client client) -> Task<AccessTokenResponse>
{
    if (record.Username.empty() || record.Password.empty())
        throw Error("Null credentials.");
    return RequestToken({{"grant_type", "password"}, {"username", record.Username}, {"password", record.Password}},
                        client);
}

auto SuperAwesomeAuthSource::RequestToken(WebFields grant, Client client) -> Task<AccessTokenResponse>
{
    WebFields form{{"client_id", m_clientId}, {"client_secret", m_clientSecret}};
    form.insert(form.end(), grant.begin(), grant.end());
    const std::string credential = client == Client::Second
                                       ? HostSettings::Get(AuthSettings::KIDS_SECOND_CLIENT_CREDENTIAL)
                                       : Encoding::ToBase64(AsBytes(m_clientId + ":" + m_clientSecret));

    co_return TokenOf(
        ReadReply(co_await Send(WebRequest::PostForm(ApiUrl("/oauth/token"), form), "Basic " + credential)));
}

auto SuperAwesomeAuthSource::TokenOf(const Json& reply) -> AccessTokenResponse
{
    AccessTokenResponse token{Claims::String(reply["access_token"]), Claims::Int32(reply["expires_in"]).value_or(0)};
    if (token.accessToken.empty())
        throw Error("Empty access token.");
    return token;
}

std::string SuperAwesomeAuthSource::AuthorizationCodeOf(const Json& reply)
{
    std::string code = Claims::String(reply["code"]);
    if (Claims::String(reply["redirectUri"]).empty() || code.empty())
        throw Error("Invalid authorization response.");
    return code;
}

auto SuperAwesomeAuthSource::Authorize(std::string accessToken, Credentials record) -> Task<AccessTokenResponse>
{
    const WebFields form{{"response_type", "code"}, {"redirect_uri", RedirectUrl()}, {"client_id", m_clientId}};
    const auto response =
        co_await Send(WebRequest::PostForm(ApiUrl("/oauth/authorise"), form), "Bearer " + accessToken);
    if (response.status == HTTP_FORBIDDEN) {
        LogApi::Info("Activating user for this app...");
        co_return co_await ActivateUser(accessToken, record);
    }

    const std::string code = AuthorizationCodeOf(ReadReply(response));
    const WebFields grant{{"grant_type", "authorization_code"}, {"code", code}, {"redirect_uri", RedirectUrl()}};
    co_return co_await RequestToken(grant, Client::Game);
}

auto SuperAwesomeAuthSource::ActivateUser(std::string accessToken, Credentials record) -> Task<AccessTokenResponse>
{
    const auto claims = ParseClaims(accessToken);
    if (!claims)
        FailWithReason();

    const Json body =
        Json::Members{{"appName", m_clientId},
                      {"permissions", Json::Array(m_requiredPermissions.begin(), m_requiredPermissions.end())}};
    const std::string url = ApiUrl("/v1/users/" + claims->UserId + "/apps");
    const auto response =
        co_await Send(WebRequest::Post(url, "application/json", AsBytes(body.Dump())), "Bearer " + accessToken);
    if (response.status != HTTP_CREATED && response.status != HTTP_CONFLICT) {
        LogApi::Warn("Failed to activate this user. Invalid SuperAwesome response code: {0}", response.status);
        m_lastFailureReason = Reason::Unknown;
        FailWithReason();
    }
    LogApi::Info("User has been activated.");
    co_return co_await RequestPasswordToken(record, Client::Game);
}

Task<WebResponse> SuperAwesomeAuthSource::Send(WebRequest request, std::string authorization)
{
    request.headers.emplace_back("Authorization", std::move(authorization));
    const auto [result, response] = co_await WebUtil::Exchange(std::move(request), m_webRequestTimeoutMs);
    if (result == WebUtil::SendRequestResult::NetworkError)
        throw Error("Request Error: " + response.error);
    if (result == WebUtil::SendRequestResult::TimedOutError) {
        m_lastFailureReason = Reason::ServerUnreachable;
        throw Error("Request timed out.");
    }
    co_return response;
}

Json SuperAwesomeAuthSource::ReadReply(const WebResponse& response)
{
    if (response.status == HTTP_OK)
        return Claims::Parse(response.Text());

    LogApi::Warn("Invalid SuperAwesome response code: {0}", response.status);
    if (response.status / 100 == 4)
        m_lastFailureReason = Reason::InvalidUsernamePassword;
    else if (response.status / 100 == 5)
        m_lastFailureReason = Reason::ServerUnreachable;
    FailWithReason();
}

bool SuperAwesomeAuthSource::Validate(const AccessTokenResponse& reply, Credentials& record)
{
    const auto claims = ParseClaims(reply.accessToken);
    if (!claims)
        return false;
    if (!claims->IsParentVerified) {
        m_lastFailureReason = Reason::InvalidPermissions;
        LogApi::Info("Permission check failed. Parent has not verified child account.");
        return false;
    }
    if (!SuperAwesomeUtil::CheckPermissions(claims->IsMinor, m_requiredPermissions, claims->Permissions)) {
        m_lastFailureReason = Reason::InvalidPermissions;
        LogApi::Info("Permission check failed. Required: {0}, Granted: {1}", Listed(m_requiredPermissions),
                     Listed(claims->Permissions));
        return false;
    }

    record.AccessToken = reply.accessToken;
    record.ExpirationTime = Time::UtcNow().AddSeconds(reply.expiresInSeconds);
    record.IsMinor = claims->IsMinor;
    return true;
}

std::optional<SuperAwesomeParsedToken> SuperAwesomeAuthSource::ParseClaims(std::string_view accessToken)
{
    auto claims = SuperAwesomeParsedToken::FromJWT(accessToken);
    if (!claims) {
        LogApi::Info("Failure to parse SuperAwesome JWT.");
        m_lastFailureReason = Reason::Unknown;
    }
    return claims;
}

std::string SuperAwesomeAuthSource::RedirectUrl() const
{
    return HostSettings::Get(AuthSettings::KIDS_REDIRECT_BASE_URL) + "/" + m_clientId;
}

void SuperAwesomeAuthSource::FailWithReason() const
{
    throw Error(EnumName(m_lastFailureReason));
}

} // namespace Veltrix::Platform::Auth
