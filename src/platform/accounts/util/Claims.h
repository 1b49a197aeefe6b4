#pragma once

#include "engine/base/Json.h"

#include <optional>

/// Reads the JSON of tokens and sign-in services, where a member of the wrong kind counts as absent.
namespace Veltrix::Platform::Auth::Claims {

/// The payload of a JSON Web Token; none if it is malformed. The signature is for the server to check.
std::optional<Json> FromJWT(std::string_view token, std::string_view issuerName);
/// Null if the text is no JSON.
Json Parse(std::string_view text);

std::optional<int64_t> Int64(const Json& value);
std::optional<int32_t> Int32(const Json& value);
std::string String(const Json& value);
bool IsTrue(const Json& value);

} // namespace Veltrix::Platform::Auth::Claims
