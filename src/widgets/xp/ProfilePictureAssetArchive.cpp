/*
 * Finds the sprite of an avatar portrait by way of its template's icon name. A request first waits
 * until the asset context is active, then looks in the packed sheet, and falls back to a single
 * sprite from the same bundle if the sheet does not load. Loading neither reads nor fills the
 * sprite cache.
 */
#include "widgets/xp/ProfilePictureAssetArchive.h"

#include "account/api/progression/IAvatarPortraitTemplates.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/player/Avatar.h"

namespace Tavro {

void ProfilePictureAssetArchive::Describe(TypeBuilder<ProfilePictureAssetArchive>& type)
{
    type.Inject(&ProfilePictureAssetArchive::m_assetContextConfiguration)
        .Inject(&ProfilePictureAssetArchive::m_portraitTemplates)
        .Inject(&ProfilePictureAssetArchive::m_assetBundleManager);
}

GameState ProfilePictureAssetArchive::Scope() const
{
    return m_assetContextConfiguration->Scope();
}

bool ProfilePictureAssetArchive::ActivateImmediately() const
{
    return m_assetContextConfiguration->ActivateImmediately();
}

bool ProfilePictureAssetArchive::RequiresAllBundlesLoaded() const
{
    return m_assetContextConfiguration->RequiresAllBundlesLoaded();
}

Task<Ref<Sprite>> ProfilePictureAssetArchive::GetAsync(Protos::Player::AvatarPortrait portrait)
{
    return Load(this, portrait);
}

Ref<Sprite> ProfilePictureAssetArchive::GetDataFromCache(Protos::Player::AvatarPortrait portrait) const
{
    // A lookup with find adds no entry for an unknown portrait, as the index operator would.
    const auto found = m_profileCache.find(portrait);
    return found == m_profileCache.end() ? nullptr : found->second;
}

void ProfilePictureAssetArchive::StoreDataOnCache(Protos::Player::AvatarPortrait portrait, Ref<Sprite> sprite)
{
    m_profileCache[portrait] = std::move(sprite);
}

Task<AssetList<>> ProfilePictureAssetArchive::GetSubAssetsOfTypeAsync(Protos::Player::AvatarPortrait, const Type&)
{
    return AfterActivation(this);
}

// Static, with the archive passed as a Ref, so that the coroutine holds its own handle across the
// wait and does not lean on a bare this pointer.
Task<AssetList<>> ProfilePictureAssetArchive::AfterActivation(Ref<ProfilePictureAssetArchive> archive)
{
    co_await archive->UntilContextActivatedAsync();
    co_return AssetList<>{};
}

Task<Ref<Sprite>> ProfilePictureAssetArchive::Load(Ref<ProfilePictureAssetArchive> archive,
                                                   Protos::Player::AvatarPortrait portrait)
{
    // The wait can end without activation, or the archive can be gone by then; either way there is
    // no sprite.
    if (!co_await archive->UntilContextActivatedAsync() || !archive)
        co_return nullptr;
    const AvatarPortraitTemplate* portraitTemplate = archive->m_portraitTemplates->TryGetTemplate(portrait);
    if (!portraitTemplate) {
        LogError("Failed loading {} sprite: No asset template exists", portrait);
        co_return nullptr;
    }
    // The icon name and the bundle manager are copied out before the next wait, so nothing after
    // it reads the template or the archive.
    const std::string icon = portraitTemplate->Icon;
    const Ref<IAssetBundleManager> bundles = archive->m_assetBundleManager;
    const Ref<SpriteAtlas> sheet =
        co_await bundles->TryLoadAssetAsync<SpriteAtlas>(ASSET_BUNDLE_NAME, SPRITE_SHEET_NAME);
    // Sprites in the sheet go by the icon name up to its first dot: "fox.png" becomes "fox", and a
    // name without a dot is used whole. Once the sheet has loaded its answer is final, and the
    // single sprite is not tried.
    if (sheet)
        co_return sheet->GetSprite(icon.substr(0, icon.find('.')));
    if (!bundles)
        co_return nullptr;
    // Here the icon name keeps its extension, unlike the lookup in the sheet.
    co_return co_await bundles->TryLoadAssetAsync<Sprite>(ASSET_BUNDLE_NAME, icon);
}

} // namespace Tavro
