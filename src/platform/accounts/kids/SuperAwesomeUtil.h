#pragma once

#include "engine/base/DateTime.h"

#include <vector>

namespace Veltrix::Platform::Auth {

/// The claims of a kids-account access token.
struct SuperAwesomeParsedToken {
    /// None if it is malformed.
    static std::optional<SuperAwesomeParsedToken> FromJWT(std::string_view token);

    std::string UserId; ///< Digits, or empty.
    bool IsMinor = false;
    bool IsParentVerified = false;
    std::vector<std::string> Permissions;
};

/// The kids-account service's web pages, and its rule for permissions.
namespace SuperAwesomeUtil {

struct RegistrationUrlOptions {
    std::string ClientId;
    std::vector<std::string> RequiredPermissions;
    DateTime DateOfBirth; ///< Left out if it is before 1970.
};

struct ForgotPasswordUrlOptions {
    std::string ClientId;
};

std::string GetRegistrationUrl(const std::string& baseUrl, const RegistrationUrlOptions& options);
std::string GetForgotPasswordUrl(const std::string& baseUrl, const ForgotPasswordUrlOptions& options);
/// Only minors need a parent's permissions.
bool CheckPermissions(bool isMinor, const std::vector<std::string>& required, const std::vector<std::string>& granted);

} // namespace SuperAwesomeUtil

} // namespace Veltrix::Platform::Auth
