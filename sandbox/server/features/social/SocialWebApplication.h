#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"

#include <map>
#include <string>
#include <vector>

namespace Sandbox {

/// The companion social web application: its backend under BACKEND_PATH + "/embed/", its pages under FRONTEND_PATH,
/// and the web tokens the game server issues for it. `server.State<SocialWebApplication>()`.
struct SocialWebApplication {
    static constexpr const char* BACKEND_PATH = "/tollak";
    static constexpr const char* FRONTEND_PATH = "/tollak/app";
    static constexpr const char* CLIENT_ID = "corvane-embedded";
    /// The `iss` claim of its tokens: the application id the pages see.
    static constexpr const char* APP_ID = "corvane-social";

    struct Ping {
        double latitude = 0;
        double longitude = 0;
        std::string clientInfo;
    };

    // Steered by a run.
    bool hasAccount = true;
    int64_t slowIntervalMs = 900000;
    int64_t fastIntervalMs = 20000;
    /// While set, a location ping is answered with the friends near by, which quickens the pings.
    bool friendsNearby = false;
    Duration tokenLifetime = Duration::FromSeconds(3600);

    // What was asked.
    int tokensIssued = 0;
    int signIns = 0;
    int pagesServed = 0;
    int backendRefusals = 0; ///< Backend requests refused for an unknown or expired web token.
    std::vector<Ping> pings;
    std::vector<std::string> registeredPushTokens;
    std::vector<std::string> unregisteredPushTokens;

    // Its own.
    Random random{17};
    std::map<std::string, DateTime> webTokens;      ///< Token to expiry.
    std::map<std::string, std::string> loginTokens; ///< Login token to its OAuth state; each serves once.
};

} // namespace Sandbox
