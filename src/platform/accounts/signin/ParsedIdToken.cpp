#include "platform/accounts/signin/ParsedIdToken.h"

#include "engine/runtime/Time.h"
#include "platform/accounts/signin/AppleAuthSource.h"
#include "platform/accounts/signin/GoogleAuthSource.h"
#include "platform/accounts/util/Claims.h"
#include "platform/accounts/util/LogApi.h"

namespace Veltrix::Platform::Auth {

namespace {

template <class Parsed>
std::optional<Parsed> ParseExpiry(std::string_view token, std::string_view issuerName, Duration margin)
{
    const auto claims = Claims::FromJWT(token, issuerName);
    if (!claims)
        return std::nullopt;
    Parsed parsed;
    if (const auto seconds = Claims::Int32((*claims)["exp"]))
        parsed.ExpirationTime = DateTime::FromUnixSeconds(*seconds) - margin;
    return parsed;
}

} // namespace

bool ParsedIdToken::IsValid() const
{
    return ExpirationTime > Time::UtcNow();
}

std::optional<ParsedGoogleIdToken> ParsedGoogleIdToken::FromJWT(std::string_view token)
{
    return ParseExpiry<ParsedGoogleIdToken>(token, "Google", GoogleAuthSource::REFRESH_TIME_SLOP);
}

std::optional<ParsedAppleIdToken> ParsedAppleIdToken::FromJWT(std::string_view token)
{
    if (token.empty()) {
        LogApi::Error("Unable to parse empty Apple ID token.");
        return std::nullopt;
    }
    return ParseExpiry<ParsedAppleIdToken>(token, "Apple", AppleAuthSource::REFRESH_TIME_SLOP);
}

} // namespace Veltrix::Platform::Auth
