#pragma once

#include "engine/base/DateTime.h"
#include "engine/routine/Task.h"

#include <vector>

namespace Veltrix::Platform::Auth {

/// The port to the Facebook SDK, which itself keeps the access token between runs.
class IFacebookSdk {
public:
    struct Result {
        bool isCancelled = false;
        std::string error;
    };

    struct AccessToken {
        std::string text;
        DateTime expiry;
    };

    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual Task<> Initialize() = 0;
    virtual Task<Result> LogIn(std::vector<std::string> readPermissions) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
    virtual Task<Result> RefreshToken() = 0;
    virtual std::optional<AccessToken> CurrentToken() const = 0;
};

} // namespace Veltrix::Platform::Auth
