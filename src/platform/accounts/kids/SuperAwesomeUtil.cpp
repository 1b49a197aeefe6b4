/*
 * Reads the claims out of a kids-account token, builds the addresses of the service's registration
 * and password pages, and decides whether granted permissions are enough. The functions keep no
 * state: the results depend on the arguments alone, so they can be called in any order. A parsed
 * token supplies the IsMinor and Permissions values that CheckPermissions takes.
 */
#include "platform/accounts/kids/SuperAwesomeUtil.h"

#include "platform/accounts/util/Claims.h"
#include "platform/accounts/util/CoreUtil.h"

namespace Veltrix::Platform::Auth {

std::optional<SuperAwesomeParsedToken> SuperAwesomeParsedToken::FromJWT(std::string_view token)
{
    const auto claims = Claims::FromJWT(token, "SuperAwesome");
    if (!claims)
        return std::nullopt;

    SuperAwesomeParsedToken parsed{.IsMinor = Claims::IsTrue((*claims)["isMinor"]),
                                   .IsParentVerified = Claims::IsTrue((*claims)["parentVerified"])};
    // A userId that does not read as a 32-bit integer leaves UserId empty; the token still counts
    // as parsed.
    if (const auto userId = Claims::Int32((*claims)["userId"]))
        parsed.UserId = std::to_string(*userId);
    if (const Json& permissions = (*claims)["appPermissions"]; permissions.IsArray()) {
        for (const Json& permission : permissions.AsArray()) {
            if (permission.IsString())
                parsed.Permissions.push_back(permission.AsString());
        }
    }
    return parsed;
}

std::string SuperAwesomeUtil::GetRegistrationUrl(const std::string& baseUrl, const RegistrationUrlOptions& options)
{
    CoreUtil::UrlParamsBuilder url(baseUrl);
    url.AddParameter("clientId", options.ClientId)
        .AddParameter("automaticActivation", "true")
        .AddParameter("skipRedirect", "true")
        .AddParameter("hideSignIn", "true");
    if (!options.RequiredPermissions.empty())
        url.AddParameter("permissionsToRequest", CoreUtil::Join(",", options.RequiredPermissions));
    // Sent as milliseconds since 1970: a birth date of 2 January 1970 gives 86400000.
    if (const int64_t born = (options.DateOfBirth - DateTime::UnixEpoch()).WholeMilliseconds(); born >= 0)
        url.AddParameter("dob", std::to_string(born));
    return url.ToString();
}

std::string SuperAwesomeUtil::GetForgotPasswordUrl(const std::string& baseUrl, const ForgotPasswordUrlOptions& options)
{
    return CoreUtil::UrlParamsBuilder(baseUrl).AddParameter("clientId", options.ClientId).ToString();
}

bool SuperAwesomeUtil::CheckPermissions(bool isMinor, const std::vector<std::string>& required,
                                        const std::vector<std::string>& granted)
{
    // With nothing required, a minor passes too. A minor needing "a" and "b" but granted only "a"
    // fails, while an adult passes with no grants.
    return !isMinor || std::ranges::all_of(required, [&](const std::string& permission) {
        return std::ranges::find(granted, permission) != granted.end();
    });
}

} // namespace Veltrix::Platform::Auth
