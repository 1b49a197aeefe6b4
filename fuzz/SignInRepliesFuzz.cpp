#include "engine/base/Encoding.h"
#include "platform/accounts/kids/SuperAwesomeAuthSource.h"
#include "platform/accounts/kids/SuperAwesomeUtil.h"
#include "platform/accounts/signin/GoogleAuthSource.h"
#include "platform/accounts/signin/ParsedIdToken.h"
#include "platform/accounts/util/Claims.h"

#include <cstdlib>

using namespace Engine;
using namespace Veltrix::Platform::Auth;

namespace {

using Credentials = SuperAwesomeAuthSource::Credentials;

/// A kids token is checked as a sign-in does, and the record made of it is cached and read back unchanged.
void Validate(const SuperAwesomeAuthSource::AccessTokenResponse& token)
{
    const auto claims = SuperAwesomeParsedToken::FromJWT(token.accessToken);
    if (!claims)
        return;
    SuperAwesomeUtil::CheckPermissions(claims->IsMinor, {"Location"}, claims->Permissions);
    const Credentials record{"robin", "password", token.accessToken,
                             DateTime::UnixEpoch().AddSeconds(token.expiresInSeconds), claims->IsMinor};
    const Credentials again = Credentials::FromJson(record.ToJson());
    if (again.AccessToken != record.AccessToken || again.ExpirationTime != record.ExpirationTime
        || again.IsMinor != record.IsMinor)
        std::abort();
}

} // namespace

// The body of a token or authorisation reply from the sign-in services. The input is also tried as the claims of the
// kids service's token in a reply.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = AsText({data, size});
    const std::string sealed = "x." + Encoding::ToBase64Url(AsBytes(text)) + ".y";
    const Json replies[] = {Claims::Parse(text), Json::Members{{"access_token", sealed}, {"expires_in", 3600}}};
    for (const Json& reply : replies) {
        try {
            Validate(SuperAwesomeAuthSource::TokenOf(reply));
        } catch (const Error&) {
        }
        try {
            SuperAwesomeAuthSource::AuthorizationCodeOf(reply);
        } catch (const Error&) {
        }
    }
    try {
        ParsedGoogleIdToken::FromJWT(GoogleAuthSource::IdTokenOf(text));
    } catch (const Error&) {
    }
    return 0;
}
