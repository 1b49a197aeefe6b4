/*
 * Loads a companion's portrait on demand, with the three public getters differing just in the size
 * they pass to the shared Load coroutine. Load reads the companion's asset data, picks the small
 * or large picture name, and takes the picture either from a sprite sheet or from the companion's
 * own bundle. The archive also lists the portrait bundles of enabled companions for its base
 * class.
 */
#include "companions/art/TinkrelPortraitArchive.h"

#include "assets/api/archives/IAssetGameMasterTemplates.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "companions/api/ITinkrelSettings.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "protocol/tinkrel/TinkrelCommon.h"

namespace Tavro {

void TinkrelPortraitArchive::Describe(TypeBuilder<TinkrelPortraitArchive>& type)
{
    type.Inject(&TinkrelPortraitArchive::m_tinkrelSettings);
}

std::string TinkrelPortraitArchive::CreatePortraitBundleName(const TinkrelAssetData& assetData)
{
    // A bundle named "abc" gives "abc-portrait". GetUpdatedBundles and Load both build the name
    // here, so the listed bundle and the loaded one agree.
    return assetData.AssetBundleName + "-" + std::string(AssetBundlePortraitSuffix);
}

BundleNames TinkrelPortraitArchive::GetUpdatedBundles()
{
    BundleNames names;
    for (const TinkrelAssetData* assetData : AssetTemplates()->TinkrelAssets()) {
        if (assetData->IsEnabled)
            names.push_back(CreatePortraitBundleName(*assetData));
    }
    return names;
}

Task<AssetList<>> TinkrelPortraitArchive::GetSubAssetsOfTypeAsync(Protos::Tinkrel::Tinkrel, const Type&)
{
    co_return AssetList<>{};
}

Task<Ref<Engine::Sprite>> TinkrelPortraitArchive::GetAsync(Protos::Tinkrel::Tinkrel tinkrel)
{
    return Load(this, tinkrel, TinkrelPortraitType::Small);
}

Task<Ref<Engine::Sprite>> TinkrelPortraitArchive::GetLargePortraitAsync(Protos::Tinkrel::Tinkrel tinkrel)
{
    return Load(this, tinkrel, TinkrelPortraitType::Large);
}

Task<Ref<Engine::Sprite>> TinkrelPortraitArchive::GetIconAsync(Protos::Tinkrel::Tinkrel tinkrel,
                                                               TinkrelPortraitType type)
{
    return Load(this, tinkrel, type);
}

Task<Ref<Engine::Sprite>> TinkrelPortraitArchive::Load(Ref<TinkrelPortraitArchive> archive,
                                                       Protos::Tinkrel::Tinkrel tinkrel, TinkrelPortraitType type)
{
    // The portraits do not wait for the context: the sheet's bundle is loaded on demand.
    const TinkrelAssetData* assetData = archive->AssetTemplates()->TryGetTinkrelAssets(tinkrel);
    if (!assetData)
        co_return archive->m_tinkrelSettings->DefaultPortraitImage();
    // Copied before the first await, because the sheet branch still needs the name after it
    // resumes.
    const std::string pictureName =
        type == TinkrelPortraitType::Large ? assetData->AssetLargeIcon : assetData->AssetSmallIcon;
    const Ref<IAssetBundleManager> bundles = archive->AssetBundleManager();
    if (!assetData->AssetSpriteSheet.empty()) {
        const Ref<SpriteAtlas> sheet =
            co_await bundles->TryLoadAssetAsync<SpriteAtlas>(SpriteSheetBundle, assetData->AssetSpriteSheet);
        // Sprites in the sheet are looked up without the file extension: "abc.png" becomes "abc",
        // and a name without a dot is used whole.
        co_return sheet ? sheet->GetSprite(pictureName.substr(0, pictureName.find('.'))) : nullptr;
    }
    const Ref<Engine::Sprite> sprite =
        co_await bundles->TryLoadAssetAsync<Engine::Sprite>(CreatePortraitBundleName(*assetData), pictureName);
    // The archive is tested again because it may have gone during the load; the default portrait
    // can then no longer be reached and the result is null.
    co_return sprite ? sprite : (archive ? archive->m_tinkrelSettings->DefaultPortraitImage() : nullptr);
}

} // namespace Tavro
