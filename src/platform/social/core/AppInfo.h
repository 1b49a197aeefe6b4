#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Asset.h"
#include "protocol/platform/SocialV2Fwd.h"

#include <string>
#include <vector>

namespace Veltrix::Platform::CrossGameSocial {

/// One game of the family, as the editor authors it.
struct AppInfo {
    static void Describe(TypeBuilder<AppInfo>& type);

    std::string AppKey; ///< How the server names the game in profiles, invites and settings.
    Ref<Sprite> GameImage;
    std::string GameTitleKey;
    std::string GameDescriptionKey;
    std::string GameIdIos; ///< Carried; read on the other platform only.
    std::string GameIdAndroid;
    std::string WebInfoLink;
    std::string HelpArticleLink;
    std::string ContactHelpArticleLink;

    /// The game's page in the phone's store.
    std::string GetApplicationUrl() const;
};

/// The catalogue of the family's games.
class AppInfoList final : public Asset {
public:
    static void Describe(TypeBuilder<AppInfoList>& type);

    /// The first entry with that key, compared exactly; null when there is none.
    const AppInfo* GetInfoForApp(std::string_view appKey) const;

    std::vector<AppInfo> InfoList;
};

/// One game's entry of a cross-game profile.
struct AppPlayerDetails {
    AppPlayerDetails() = default;
    explicit AppPlayerDetails(const Protos::GetProfileResponse_PlayerProfileDetailsProto& entry);

    std::string AppKey;
    std::string Codename;
    int32_t Level = 0;
    int64_t LastPlayed = 0; ///< Unix ms; 0 when the player hides it.
};

} // namespace Veltrix::Platform::CrossGameSocial
