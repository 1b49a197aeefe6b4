#pragma once

#include "engine/scene/Asset.h"

namespace Tavro {

/// The settings of the player-support SDK for one kind of build. Content takes the key from a host setting.
class HelpshiftConfig final : public Asset {
public:
    static void Describe(TypeBuilder<HelpshiftConfig>& type);

    std::string apiKey;
    std::string domainName;
    std::string iosAppId;
    std::string androidAppId;
    std::string callbackNodeName;
    bool enableInAppNotification = false;
    bool enableDefaultFallbackLanguage = false;
    bool enableLogging = false;
    std::string supportNotificationChannelId;
    std::string customizedThemeName;
};

} // namespace Tavro
