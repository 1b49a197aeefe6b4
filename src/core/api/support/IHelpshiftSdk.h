#pragma once

#include "engine/base/Json.h"

#include <string>

namespace Tavro {

/// The port to the client SDK of the player-support service. A configuration is a JSON object.
class IHelpshiftSdk {
public:
    /// The configuration key that names the scene object which receives the SDK's callbacks.
    static constexpr const char* CALLBACK_OBJECT_KEY = "callbackObject";

    struct User {
        std::string identifier;
        std::string email;
    };

    virtual ~IHelpshiftSdk() = default;

    virtual void Install(std::string_view apiKey, std::string_view domainName, std::string_view appId,
                         const Json& configuration) = 0;
    virtual void RegisterDelegates() = 0;
    virtual void SetTheme(const std::optional<std::string>& themeName) = 0;
    virtual void RegisterDeviceToken(std::string_view token) = 0;
    virtual void Login(const User& user) = 0;
    virtual void ShowFaqs(const Json& configuration) = 0;
    virtual void OnApplicationQuit() = 0;
};

} // namespace Tavro
