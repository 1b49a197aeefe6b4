/*
 * Plays the companion web application and the game server's part in opening it. GetWebToken issues
 * a token, which Backend then demands with every request; the backend's sign-in endpoint gives out
 * a login token with a state, and Frontend takes that pair in exchange for a page. All of them
 * share the SocialWebApplication state, which holds the tokens, the answers to give and a record
 * of what was asked. The feature at the end registers the handlers and writes the two addresses
 * and the client id into the served settings.
 */
#include "sandbox/server/features/social/SocialWebApplication.h"

#include "core/localization/StringExtensions.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "protocol/platform/InternalAccountRpcClient.h"
#include "protocol/platform/PlatformGameAction.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/core/ServedSettings.h"

#include <fmt/format.h>

namespace Sandbox {

namespace {

using Veltrix::Platform::Internal::Protos::GetWebTokenActionOutProto;
using Veltrix::Platform::Internal::Protos::GetWebTokenActionProto;
using Veltrix::Platform::Protos::PlatformClientAction;
using Status = GetWebTokenActionOutProto::Types::Status;

// The text is twice as long as the byte count: 16 bytes give 32 digits. Each call advances the
// generator it is given.
std::string RandomHex(Random& random, size_t bytes)
{
    Bytes data(bytes);
    random.Fill(data);
    return Encoding::ToHex(data);
}

// Base64url has no dot in its alphabet, so the dots that join the pieces of a token stay
// unambiguous.
std::string Piece(const Json& json)
{
    return Encoding::ToBase64Url(AsBytes(json.Dump()));
}

GetWebTokenActionOutProto GetWebToken(Call& call, const GetWebTokenActionProto& request)
{
    GetWebTokenActionOutProto reply;
    if (request.ClientId != SocialWebApplication::CLIENT_ID) {
        reply.Status = Status::ERROR_UNKNOWN;
        return reply;
    }
    const auto app = call.server.State<SocialWebApplication>();
    const DateTime now = call.server.Now();
    // With the default lifetime of 3600 seconds, a token issued at second 1000 expires at second
    // 4600.
    const DateTime expiry = now + app->tokenLifetime;
    Json payload = Json(Json::Members{});
    payload.Set("sub", Json(call.account.Id()));
    payload.Set("iss", Json(std::string(SocialWebApplication::APP_ID)));
    payload.Set("aud", Json(std::string(SocialWebApplication::CLIENT_ID)));
    payload.Set("exp", Json(expiry.ToUnixSeconds()));
    payload.Set("iat", Json(now.ToUnixSeconds()));
    Json header = Json(Json::Members{});
    header.Set("alg", Json(std::string("HS256")));
    header.Set("typ", Json(std::string("JWT")));
    // The random last part makes two tokens differ even when the same account asks twice within
    // one second.
    const std::string token = Piece(header) + "." + Piece(payload) + "." + RandomHex(app->random, 16);
    // Backend recognises a token by looking up this whole string, so a token not entered here
    // would be refused.
    app->webTokens[token] = expiry;
    ++app->tokensIssued;
    reply.Status = Status::SUCCESS;
    reply.AccessToken = token;
    return reply;
}

// For a body that is already text, which may be empty; replies built as Json go through
// HttpReply::OfJson instead.
HttpReply Body(std::string text, int status = 200)
{
    HttpReply reply = HttpReply::Of(Bytes(text.begin(), text.end()), "application/json");
    reply.status = status;
    return reply;
}

HttpReply Backend(Server& server, const HttpRequest& request)
{
    const auto app = server.State<SocialWebApplication>();
    const auto token = app->webTokens.find(request.Field("t"));
    // Comes before the endpoint is looked at, so an unknown endpoint with a bad token gives 401,
    // not 404. The token is already refused at the very moment of its expiry.
    if (token == app->webTokens.end() || server.Now() >= token->second) {
        ++app->backendRefusals;
        return HttpReply::Status(401);
    }
    // Cuts off the part the handler was registered under: "/tollak/embed/check_account" becomes
    // "/embed/check_account".
    const std::string endpoint = request.path.substr(std::string_view(SocialWebApplication::BACKEND_PATH).size());
    if (endpoint == "/embed/token_signin") {
        if (request.Field("GameName").empty())
            return HttpReply::Status(400);
        const std::string login = RandomHex(app->random, 12);
        const std::string state = RandomHex(app->random, 6);
        // Remembered for Frontend, which lets the login token in only together with this state.
        app->loginTokens[login] = state;
        ++app->signIns;
        Json reply = Json(Json::Members{});
        reply.Set("LoginToken", Json(login));
        reply.Set("OAuthState", Json(state));
        return HttpReply::OfJson(reply);
    }
    if (endpoint == "/embed/check_account") {
        Json reply = Json(Json::Members{});
        reply.Set("HasAccount", Json(app->hasAccount));
        return HttpReply::OfJson(reply);
    }
    if (endpoint == "/embed/get_client_setting") {
        // Read from the state on each request, so a changed interval shows in the next reply.
        Json reply = Json(Json::Members{});
        reply.Set("SlowLocationUpdateIntervalMs", Json(app->slowIntervalMs));
        reply.Set("FastLocationUpdateIntervalMs", Json(app->fastIntervalMs));
        reply.Set("EmbedLogLevel", Json(std::string("INFO")));
        return HttpReply::OfJson(reply);
    }
    if (endpoint == "/embed/update_location") {
        const auto latitude = Text::Parse<double>(request.Field("latitude"));
        const auto longitude = Text::Parse<double>(request.Field("longitude"));
        // Tests whether both numbers could be read, not their value: a latitude of 0 is accepted.
        if (!latitude || !longitude)
            return HttpReply::Status(400);
        app->pings.push_back({*latitude, *longitude, request.Header("X-Client-Info")});
        return Body(app->friendsNearby ? R"({"nearbyFriends":2})" : "");
    }
    // Both endpoints check their fields alike and append to a list of their own. Unregistering
    // leaves the registered list as it is, and a repeated request is listed again.
    if (endpoint == "/embed/register_token" || endpoint == "/embed/unregister_token") {
        const std::string pushToken = request.Field("gcmToken");
        if (pushToken.empty() || request.Field("os") != "android")
            return HttpReply::Status(400);
        (endpoint == "/embed/register_token" ? app->registeredPushTokens : app->unregisteredPushTokens)
            .push_back(pushToken);
        return Body(R"({"ok":true})");
    }
    return HttpReply::Status(404);
}

/// The page: a new session must bring a login token the backend gave out; a signed-in one has its session.
HttpReply Frontend(Server& server, const HttpRequest& request)
{
    const auto app = server.State<SocialWebApplication>();
    const std::string login = request.Field("token");
    if (!login.empty()) {
        const auto found = app->loginTokens.find(login);
        // A wrong state is refused before the erase below, so the login token stays usable with
        // the right one.
        if (found == app->loginTokens.end() || found->second != request.Field("state"))
            return HttpReply::Status(401);
        app->loginTokens.erase(found);
    }
    ++app->pagesServed;
    // The page names where it is: the start page is the community's, a route is named by its last part.
    const std::string route = request.path.substr(std::string_view(SocialWebApplication::FRONTEND_PATH).size());
    // Without a slash the search gives npos, and adding 1 wraps to 0, which takes the whole route.
    // "/tollak/app" and "/tollak/app/" leave an empty part and are headed "Community";
    // "/tollak/app/friends/nearby" is headed "Nearby".
    const std::string part = route.substr(route.find_last_of('/') + 1);
    const std::string heading =
        part.empty() ? std::string("Community") : Text::ToUpper(part.substr(0, 1)) + part.substr(1);
    // Path and heading both stem from the request, so both go through Sanitized before they enter
    // the markup.
    const std::string html =
        fmt::format("<html><head><title>Corvane social</title></head><body data-route=\"{0}\"><h1>{1}</h1>"
                    "<p>Signed in with your Corvane account.</p></body></html>",
                    Tavro::Sanitized(request.path), Tavro::Sanitized(heading));
    return HttpReply::Of(Bytes(html.begin(), html.end()), "text/html");
}

const Server::Feature SOCIAL_WEB_APPLICATION([](Server& server) {
    server.On<PlatformClientAction::GET_WEB_TOKEN_ACTION>(&GetWebToken);
    server.OnHttp("GET", std::string(SocialWebApplication::BACKEND_PATH) + "/embed/", &Backend);
    server.OnHttp("GET", SocialWebApplication::FRONTEND_PATH, &Frontend);
    // Where the game finds the application: its global settings.
    server.State<ServedSettings>()->values.TollakSettings.Mutable() = {
        .FrontendUrl = server.HttpsOrigin() + SocialWebApplication::FRONTEND_PATH,
        .BackendUrl = server.HttpsOrigin() + SocialWebApplication::BACKEND_PATH,
        .ClientId = SocialWebApplication::CLIENT_ID,
    };
});

} // namespace

} // namespace Sandbox
