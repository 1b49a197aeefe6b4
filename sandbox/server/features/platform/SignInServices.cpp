/*
 * Serves the sign-in endpoints of the kids-account service and of Google, and publishes the
 * settings that lead the game to them. In the kids flow the second client first gets a token by
 * password from IssueToken. That token opens Activate and then Authorise, whose code IssueToken
 * exchanges for a further token. The shared KidsAccount and the set of bearers carry the progress
 * from one call to the next.
 */
#include "core/api/plugin/PluginSingleton.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/accounts/auth/AuthSettings.h"
#include "sandbox/device/accounts/Tokens.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/platform/KidsAccount.h"

#include <set>

// The kids-account service, Google's token endpoint, and the game's test identity at both.

namespace Sandbox {

namespace AuthSettings = Veltrix::Platform::Auth::AuthSettings;

void KidsAccount::Describe(TypeBuilder<KidsAccount>& type)
{
    type.Field<&KidsAccount::isMinor>()
        .Field<&KidsAccount::isParentVerified>()
        .Field<&KidsAccount::permissions>()
        .Field<&KidsAccount::isActive>()
        .Field<&KidsAccount::isAuthorised>();
}

namespace {

constexpr const char* CLIENT_ID = "corvane-release";
constexpr const char* CLIENT_SECRET = "SANDBOXTESTSECRET000000000000000";
constexpr const char* REDIRECT_BASE = "https://redirect.example.test";
constexpr const char* AUTHORIZATION_CODE = "sandbox-test-code";
constexpr int TOKEN_LIFE_SECONDS = 3600;

// HTTP Basic authentication sends the id and the secret joined by a colon, in Base64. Encoding
// them once here lets IssueToken compare the header as plain text.
const std::string GAME_CREDENTIAL = Encoding::ToBase64(AsBytes(fmt::format("{}:{}", CLIENT_ID, CLIENT_SECRET)));
const std::string SECOND_CREDENTIAL = Encoding::ToBase64(AsBytes("sandbox-test-client:test-secret-2"));
// Authorise and IssueToken both compare the request with this URL, so a code is exchanged only
// with the redirect it was given for.
const std::string REDIRECT_URL = fmt::format("{}/{}", REDIRECT_BASE, CLIENT_ID);

/// The Authorization headers that may authorise and activate: those with a token of the second client.
struct AccountBearers : std::set<std::string> {};

KidsAccount& AccountAt(Server& server)
{
    return server.Shared()->Get<KidsAccount>(); // A handler holds the server's lock throughout.
}

// Compares the whole header, scheme included, which is why IssueToken stores its tokens with
// "Bearer " in front.
bool MayManageAccount(Server& server, const HttpRequest& request)
{
    return server.State<AccountBearers>()->contains(request.Header("Authorization"));
}

std::string AccessToken(Server& server, bool isForGame)
{
    const KidsAccount& account = AccountAt(server);
    Json claims = Json::Members{
        {"userId", KidsAccount::USER_ID}, {"isMinor", account.isMinor}, {"parentVerified", account.isParentVerified}};
    // The game's token carries the claim even before the account is authorised, as an empty list;
    // the second client's token lacks it altogether.
    if (isForGame)
        claims.Set("appPermissions",
                   WriteValue(account.isAuthorised ? account.permissions : std::vector<std::string>()));
    return Tokens::Make(KidsAccount::USERNAME, server.Now().AddSeconds(TOKEN_LIFE_SECONDS), claims);
}

HttpReply IssueToken(Server& server, const HttpRequest& request)
{
    const bool isForGame = request.Header("Authorization") == "Basic " + GAME_CREDENTIAL;
    // Either client may send the header, but the form fields must hold the game's id and secret in
    // both cases.
    if ((!isForGame && request.Header("Authorization") != "Basic " + SECOND_CREDENTIAL)
        || request.Field("client_id") != CLIENT_ID || request.Field("client_secret") != CLIENT_SECRET)
        return HttpReply::Status(401);

    const bool hasPassword = request.Field("grant_type") == "password"
                             && request.Field("username") == KidsAccount::USERNAME
                             && request.Field("password") == KidsAccount::PASSWORD;
    const bool hasCode = request.Field("grant_type") == "authorization_code"
                         && request.Field("code") == AUTHORIZATION_CODE
                         && request.Field("redirect_uri") == REDIRECT_URL;
    // The client is known at this point, so a wrong password, a wrong code and an unsupported
    // grant type all end in 400 rather than 401.
    if (!hasPassword && !hasCode)
        return HttpReply::Status(400);

    // This must come before the token is made, because AccessToken reads the flag: the other way
    // round, the first token got with a code would list no permissions. A password sign-in leaves
    // the flag as it was.
    AccountAt(server).isAuthorised |= hasCode;
    const std::string token = AccessToken(server, isForGame);
    if (!isForGame)
        server.State<AccountBearers>()->insert("Bearer " + token);
    return HttpReply::OfJson(Json::Members{{"access_token", token}, {"expires_in", TOKEN_LIFE_SECONDS}});
}

HttpReply Authorise(Server& server, const HttpRequest& request)
{
    if (!MayManageAccount(server, request))
        return HttpReply::Status(401);
    if (request.Field("response_type") != "code" || request.Field("redirect_uri") != REDIRECT_URL)
        return HttpReply::Status(400);
    // The account has to be activated for the game before a code is given; Activate sets this
    // flag.
    if (!AccountAt(server).isActive)
        return HttpReply::Status(403);
    return HttpReply::OfJson(Json::Members{{"redirectUri", REDIRECT_URL}, {"code", AUTHORIZATION_CODE}});
}

HttpReply Activate(Server& server, const HttpRequest& request)
{
    if (!MayManageAccount(server, request))
        return HttpReply::Status(401);
    const Json body = Json::Parse(AsText(request.body));
    if (body["appName"] != Json(CLIENT_ID) || !body["permissions"].IsArray())
        return HttpReply::Status(400);
    KidsAccount& account = AccountAt(server);
    account.isAuthorised = true;
    // The exchange sets the flag and returns its old value, so the first activation gives 201 and
    // a repeat 409. The repeat still authorises the account, as that happens before the status is
    // chosen.
    return HttpReply::Status(std::exchange(account.isActive, true) ? 409 : 201);
}

/// Any refresh token is good, and is the name of its user.
HttpReply RefreshGoogleToken(Server& server, const HttpRequest& request)
{
    if (request.Field("grant_type") != "refresh_token")
        return HttpReply::Status(400);
    const DateTime expiry = server.Now().AddSeconds(TOKEN_LIFE_SECONDS);
    return HttpReply::OfJson(Json::Members{{"id_token", Tokens::Make(request.Field("refresh_token"), expiry)}});
}

const Server::Feature SIGN_IN_SERVICES([](Server& server) {
    server.OnHttp("POST", "/kids/oauth/token", &IssueToken);
    server.OnHttp("POST", "/kids/oauth/authorise", &Authorise);
    server.OnHttp("POST", fmt::format("/kids/v1/users/{}/apps", KidsAccount::USER_ID), &Activate);
    server.OnHttp("POST", "/google/oauth2/v4/token", &RefreshGoogleToken);

    // The service URLs join this server's own origin with the prefixes "/kids" and "/google". They
    // have to agree with the paths registered above, or the game's requests reach no handler.
    const std::pair<std::string_view, std::string> settings[] = {
        {Tavro::PluginSingleton::GOOGLE_CLIENT_ID_SETTING, "sandbox-test-google-client"},
        {Tavro::PluginSingleton::SUPER_AWESOME_CLIENT_ID_SETTING, CLIENT_ID},
        {Tavro::PluginSingleton::SUPER_AWESOME_CLIENT_SECRET_SETTING, CLIENT_SECRET},
        {AuthSettings::KIDS_API_URL, server.HttpsOrigin() + "/kids"},
        {AuthSettings::KIDS_REDIRECT_BASE_URL, REDIRECT_BASE},
        {AuthSettings::KIDS_SECOND_CLIENT_CREDENTIAL, SECOND_CREDENTIAL},
        {AuthSettings::GOOGLE_OAUTH_URL, server.HttpsOrigin() + "/google"},
        {AuthSettings::APPLE_AUTHORIZE_URL, "https://apple.example.test/authorize"},
        {AuthSettings::APPLE_REDIRECT_BASE_URL, REDIRECT_BASE},
    };
    for (const auto& [name, value] : settings)
        server.Publish(std::string(name), value);
});

} // namespace

} // namespace Sandbox
