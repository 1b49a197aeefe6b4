#pragma once

#include "engine/routine/Task.h"

#include <string>
#include <vector>

namespace Veltrix::Platform::Auth {

/// The port to the Google sign-in SDK. A sign-in that the user gives up ends as a cancelled task.
class IGoogleSignIn {
public:
    struct Configuration {
        std::string webClientId;
        bool requestsEmail = false;
        bool requestsIdToken = false;
        std::vector<std::string> additionalScopes;
    };

    struct User {
        std::string email;
        std::string idToken;
    };

    virtual ~IGoogleSignIn() = default;

    virtual void Configure(const Configuration& configuration) = 0;
    virtual Task<User> SignIn() = 0;
    /// Fails unless an account is still signed in.
    virtual Task<User> SignInSilently() = 0;
    virtual void SignOut() = 0;
};

} // namespace Veltrix::Platform::Auth
