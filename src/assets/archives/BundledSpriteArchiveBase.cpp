/*
 * Loads a sprite either straight from a bundle or out of an atlas in that bundle, as the sprite
 * info decides. GetAsync gathers all that the load needs and hands it to free coroutines, which do
 * not touch the archive again.
 */
#include "assets/archives/BundledSpriteArchiveBase.h"

#include "assets/api/bundles/IAssetBundleManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/reflect/TypeBuilder.h"

#include <filesystem>

namespace Tavro {

namespace {

Task<Ref<Sprite>> LoadSpriteFromAtlasAsync(Ref<IAssetBundleManager> bundles, BundledSpriteInfo info)
{
    const auto atlas = co_await bundles->TryLoadAssetAsync<SpriteAtlas>(info.AssetBundleName, info.SpriteAtlasName);
    // Logged here, whereas a sprite absent from a loaded atlas is simply returned as the atlas
    // gives it.
    if (!atlas) {
        LogError("Failed loading sprite atlas `{}` from bundle `{}`", info.SpriteAtlasName, info.AssetBundleName);
        co_return nullptr;
    }
    // The atlas is asked for the bare name, without folder or last extension: "icons/hero.png"
    // becomes "hero". The direct load passes the name unchanged.
    co_return atlas->GetSprite(std::filesystem::path(info.SpriteName).stem().string());
}

Task<Ref<Sprite>> LoadSpriteAsync(Task<bool> activation, Ref<IAssetBundleManager> bundles, BundledSpriteInfo info)
{
    if (!co_await activation) {
        LogError("[Invalid State] The context was not activated while loading {}", info.ToString());
        co_return nullptr;
    }
    if (info.IsAtlased())
        co_return co_await LoadSpriteFromAtlasAsync(bundles, info);
    co_return co_await bundles->TryLoadAssetAsync<Sprite>(info.AssetBundleName, info.SpriteName);
}

} // namespace

void BundledSpriteArchiveBase::Describe(TypeBuilder<BundledSpriteArchiveBase>& type)
{
    type.Inject(&BundledSpriteArchiveBase::m_assetBundleManager);
}

Task<Ref<Sprite>> BundledSpriteArchiveBase::GetAsync(BundledSpriteInfo spriteInfo)
{
    return LoadSpriteAsync(UntilContextActivatedAsync(), m_assetBundleManager, std::move(spriteInfo));
}

void ListedSpriteArchiveBase::Describe(TypeBuilder<ListedSpriteArchiveBase>& type)
{
    type.Field<&ListedSpriteArchiveBase::m_assetBundleNames>();
}

} // namespace Tavro
