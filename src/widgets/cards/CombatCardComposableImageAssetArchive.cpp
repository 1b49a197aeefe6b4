/*
 * Loads a card's whole picture in two steps: the atlas from the card's bundle, then the sprite in
 * it by its cleaned name. The atlas name comes from the icon archive, so both read the same atlas.
 */
#include "widgets/cards/CombatCardComposableImageAssetArchive.h"

#include "assets/api/bundles/IAssetBundleManager.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/reflect/TypeBuilder.h"
#include "widgets/cards/CombatCardComposableIconImageAssetArchive.h"

namespace Tavro {

namespace {

/// A whole card's sprite keeps its folder, but every ".png" in its name goes.
std::string WholeCardSpriteName(std::string name)
{
    constexpr std::string_view EXTENSION = ".png";
    // The search resumes at the cut, since the erased text has been replaced by what followed it:
    // "a/b.png.png" becomes "a/b".
    for (size_t at = name.find(EXTENSION); at != std::string::npos; at = name.find(EXTENSION, at))
        name.erase(at, EXTENSION.size());
    return name;
}

// Both parameters are taken by value, so the coroutine keeps its own copies across the await.
Task<Ref<Sprite>> LoadWholeCardAsync(Ref<IAssetBundleManager> bundles, CombatCardDisplay display)
{
    const auto atlas = co_await bundles->TryLoadAssetAsync<SpriteAtlas>(
        display.AssetBundleName, CombatCardComposableIconImageAssetArchive::AtlasNameOf(display));
    // An atlas that can't be loaded ends in a null sprite, which the caller has to handle.
    if (!atlas)
        co_return nullptr;
    co_return atlas->GetSprite(WholeCardSpriteName(display.WholeCardAssetName));
}

} // namespace

void CombatCardComposableImageAssetArchive::Describe(TypeBuilder<CombatCardComposableImageAssetArchive>& type)
{
    type.Inject(&CombatCardComposableImageAssetArchive::m_assetBundleManager);
}

Task<Ref<Sprite>> CombatCardComposableImageAssetArchive::GetAsync(CombatCardDisplay display)
{
    return LoadWholeCardAsync(m_assetBundleManager, std::move(display));
}

} // namespace Tavro
