#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "assets/contexts/AssetContextBase.h"
#include "engine/graphics/Sprite.h"
#include "protocol/Protos.h"
#include "protocol/player/AvatarFwd.h"

#include <unordered_map>

namespace Tavro {

class IAssetBundleManager;
class IAvatarPortraitTemplates;
class SerializableAssetContextConfiguration;

/// Turns a player's portrait into its sprite, from the profile pictures' sheet, once their bundle is loaded.
/// It also keeps a cache that only its callers write and read.
class ProfilePictureAssetArchive final : public AssetContextBase,
                                         public IAsyncAssetArchive<Protos::Player::AvatarPortrait, Sprite> {
public:
    static constexpr const char* ASSET_BUNDLE_NAME = "ui/ui_profile_pics";
    /// The packed sheet of every portrait inside that bundle.
    static constexpr const char* SPRITE_SHEET_NAME = "ProfilePictures";

    static void Describe(TypeBuilder<ProfilePictureAssetArchive>& type);

    const BundleNames& AssetBundleNames() override { return m_bundleNames; }
    GameState Scope() const override;
    bool ActivateImmediately() const override;
    bool RequiresAllBundlesLoaded() const override;

    /// Empty when the portrait has no template or no sprite.
    Task<Ref<Sprite>> GetAsync(Protos::Player::AvatarPortrait portrait) override;

    Ref<Sprite> GetDataFromCache(Protos::Player::AvatarPortrait portrait) const;
    void StoreDataOnCache(Protos::Player::AvatarPortrait portrait, Ref<Sprite> sprite);
    void ClearCache() { m_profileCache.clear(); }

protected:
    /// Waits for the context and answers nothing: the portraits have no sub-assets.
    Task<AssetList<>> GetSubAssetsOfTypeAsync(Protos::Player::AvatarPortrait portrait, const Type& type) override;

private:
    static Task<Ref<Sprite>> Load(Ref<ProfilePictureAssetArchive> archive, Protos::Player::AvatarPortrait portrait);
    static Task<AssetList<>> AfterActivation(Ref<ProfilePictureAssetArchive> archive);

    const BundleNames m_bundleNames{ASSET_BUNDLE_NAME};
    Ref<SerializableAssetContextConfiguration> m_assetContextConfiguration;
    Ref<IAvatarPortraitTemplates> m_portraitTemplates;
    Ref<IAssetBundleManager> m_assetBundleManager;
    std::unordered_map<Protos::Player::AvatarPortrait, Ref<Sprite>> m_profileCache;
};

} // namespace Tavro
