#pragma once

#include "account/progression/AvatarPortraitTemplates.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "di/Container.h"
#include "engine/content/Content.h"
#include "protocol/player/Avatar.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

#include <utility>

namespace Tavro {

/// The player portraits' archive, for a stage whose bundles are open: the first six portraits name the sprites of
/// the sheet, as the game's templates do.
class ProfilePictures {
public:
    void Install(Container& container)
    {
        using enum Protos::Player::AvatarPortrait;
        for (const auto& [portrait, icon] :
             {std::pair(AVATAR_PORTRAIT_DEFAULT, "Default.png"), std::pair(AVATAR_PORTRAIT_1, "Scout.png"),
              std::pair(AVATAR_PORTRAIT_2, "Ranger.png"), std::pair(AVATAR_PORTRAIT_3, "Tinker.png"),
              std::pair(AVATAR_PORTRAIT_4, "Warden.png"), std::pair(AVATAR_PORTRAIT_5, "Drifter.png")})
            m_templates.AddOrUpdateTemplate({.AvatarPortrait = portrait, .Icon = icon});
        container.BindInstance<IAvatarPortraitTemplates>(m_templates);
        container
            .BindInstance(Content::Parse<SerializableAssetContextConfiguration>(
                R"({"$type": "SerializableAssetContextConfiguration"})"))
            .WithInterfaces()
            .OnlyFor<ProfilePictureAssetArchive>();
        container.Bind<ProfilePictureAssetArchive>().WithInterfaces();
    }

private:
    AvatarPortraitTemplates m_templates;
};

} // namespace Tavro
