#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"

namespace Sandbox::Tokens {

/// How every token begins, so that a run can search for leaks.
inline const std::string HEADER = Encoding::ToBase64Url(AsBytes(R"({"alg":"none","kid":"sandbox"})"));

/// An unsigned JSON Web Token. The server knows its user by the subject.
inline std::string Make(std::string_view subject, DateTime expiry, Json claims = {})
{
    claims.Set("sub", subject).Set("exp", expiry.ToUnixSeconds());
    return HEADER + "." + Encoding::ToBase64Url(AsBytes(claims.Dump())) + ".test";
}

} // namespace Sandbox::Tokens
