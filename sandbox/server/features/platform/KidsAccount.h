#pragma once

#include "engine/object/Object.h"

#include <string>
#include <vector>

namespace Sandbox {

/// The one user of the kids-account service: `server.Shared()->Get<KidsAccount>()`.
struct KidsAccount {
    static constexpr const char* USERNAME = "robin";
    static constexpr const char* PASSWORD = "sandbox test+password";
    static constexpr int USER_ID = 4711;

    static void Describe(TypeBuilder<KidsAccount>& type);

    bool isMinor = true;
    bool isParentVerified = true;
    std::vector<std::string> permissions{"Location"}; ///< What the parent allows.
    bool isActive = false;                            ///< For this game.
    bool isAuthorised = false;                        ///< Only then do the game's tokens carry the permissions.
};

} // namespace Sandbox
