#pragma once

#include "engine/base/DateTime.h"

namespace Veltrix::Platform::Auth {

/// What the client reads of an identity token.
struct ParsedIdToken {
    bool IsValid() const;

    /// Early by the source's margin; the minimum date if the token names none.
    DateTime ExpirationTime;
};

struct ParsedGoogleIdToken : ParsedIdToken {
    /// None if it is malformed.
    static std::optional<ParsedGoogleIdToken> FromJWT(std::string_view token);
};

struct ParsedAppleIdToken : ParsedIdToken {
    /// None if it is empty or malformed.
    static std::optional<ParsedAppleIdToken> FromJWT(std::string_view token);
};

} // namespace Veltrix::Platform::Auth
