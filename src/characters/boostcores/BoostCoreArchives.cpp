/*
 * Loads the art of boost cores: animated frames, item icons and restriction icons. The icon
 * archives first turn their key into a template, then load the icon it names from their bundle
 * through the inherited path overload. A frame lookup goes from the core's id to its frame asset,
 * and from there to the sprites of the sheet that asset names.
 */
#include "characters/boostcores/BoostCoreArchives.h"

#include "characters/api/mods/CharacterModItem.h"
#include "characters/api/templates/ICharacterModItemRestrictionTemplates.h"
#include "characters/api/templates/ICharacterModItemTemplates.h"

namespace Tavro {

void BoostCoreFrameAsset::Describe(TypeBuilder<BoostCoreFrameAsset>& type)
{
    type.Field<&BoostCoreFrameAsset::m_identifier>()
        .Field<&BoostCoreFrameAsset::m_spriteBaseName>()
        .Field<&BoostCoreFrameAsset::m_intervalInMilliseconds>();
}

Engine::Duration BoostCoreFrameAsset::AnimationFrameInterval() const
{
    // The default of 50 ms plays 20 frames a second.
    return Engine::Duration::FromMilliseconds(m_intervalInMilliseconds);
}

void BoostCoreFrameAssetArchive::Describe(TypeBuilder<BoostCoreFrameAssetArchive>& type)
{
    type.Field<&BoostCoreFrameAssetArchive::m_assetBundleName>().Inject(
        &BoostCoreFrameAssetArchive::m_assetBundleManager);
}

Task<Ref<BoostCoreFrameAsset>> BoostCoreFrameAssetArchive::GetAsync(std::string assetName)
{
    return m_assetBundleManager->TryLoadAssetAsync<BoostCoreFrameAsset>(m_assetBundleName, std::move(assetName));
}

Task<AssetList<Sprite>> BoostCoreFrameAssetArchive::GetSpritesAsync(BoostCoreID id)
{
    const Ref<BoostCoreFrameAsset> frame = Get(id);
    // Either a missing frame asset or an empty sheet name ends here with an empty list, so no load
    // is started without a name.
    if (!frame || frame->SpriteBaseName().empty())
        co_return AssetList<Sprite>{};
    co_return co_await GetAssetsWithSubAssetsAsync<Sprite>(frame->SpriteBaseName());
}

void ModItemIconAssetArchive::Describe(TypeBuilder<ModItemIconAssetArchive>& type)
{
    // Only the templates are injected, as the bundle name comes in through the constructor.
    type.Inject(&ModItemIconAssetArchive::m_modItemTemplates);
}

Task<Ref<Sprite>> ModItemIconAssetArchive::GetAsync(std::shared_ptr<const CharacterModItem> item)
{
    // A null item skips the lookup and shares the null result of an unknown template. The item is
    // taken by value, so the coroutine holds its own reference while it waits.
    const CharacterModItemTemplate* found = item ? m_modItemTemplates->TryGetTemplate(item->TemplateId) : nullptr;
    if (!found)
        co_return nullptr;
    co_return co_await GetAsync(BundledAssetPath{m_assetBundleName, found->Display.AssetIconName});
}

void ModItemSlotRestrictionIconAssetArchive::Describe(TypeBuilder<ModItemSlotRestrictionIconAssetArchive>& type)
{
    type.Inject(&ModItemSlotRestrictionIconAssetArchive::m_restrictionTemplates);
}

Task<Ref<Sprite>> ModItemSlotRestrictionIconAssetArchive::GetAsync(BoostCoreSlotID::RestrictionType restriction)
{
    const CharacterModItemRestrictionTemplate* found = m_restrictionTemplates->TryGetRestrictionInfo(restriction);
    if (!found)
        co_return nullptr;
    co_return co_await GetAsync(BundledAssetPath{m_assetBundleName, found->AssetIcon});
}

} // namespace Tavro
