#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/guild/GuildAvatarFwd.h"
#include "social/api/guilds/IGuildProfilePictureAssetArchive.h"

namespace Tavro {

class IAssetBundleManager;
class IGuildPortraitTemplates;

/// Turns a guild's portrait into its picture, from the guild pictures' bundle.
class GuildProfilePictureAssetArchive final : public IGuildProfilePictureAssetArchive {
public:
    static constexpr const char* c_assetBundleName = "ui/ui_guild_profile_pics";

    static void Describe(TypeBuilder<GuildProfilePictureAssetArchive>& type);

    /// At once, from a bundle already loaded; none, silently, without a template or a picture.
    Ref<Sprite> TryGet(Protos::Guild::GuildPortrait portrait) const;
    Ref<Sprite> Get(Protos::Guild::GuildPortrait portrait) const { return TryGet(portrait); }
    Task<Ref<Sprite>> GetAsync(Protos::Guild::GuildPortrait portrait) override;

private:
    void OpenBundle();
    static Task<Ref<Sprite>> Load(Ref<GuildProfilePictureAssetArchive> archive, Protos::Guild::GuildPortrait portrait);

    Ref<IAssetBundleManager> m_assetBundleManager;
    Ref<IGuildPortraitTemplates> m_portraitTemplates;
};

} // namespace Tavro
