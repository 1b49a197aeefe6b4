#pragma once

#include "assets/archives/AssetArchiveBase.h"
#include "assets/archives/BundledAssetArchiveBase.h"
#include "assets/archives/GenericBundledAssetArchive.h"
#include "characters/boostcores/BoostCoreFrameAsset.h"
#include "engine/graphics/Sprite.h"

#include <memory>

namespace Tavro {

class CharacterModItem;
class ICharacterModItemRestrictionTemplates;
class ICharacterModItemTemplates;

/// The animated frames of the boost cores, with a default for a kind that has none of its own.
class BoostCoreFrameAssetArchive final : public AssetArchiveBase<BoostCoreID, BoostCoreFrameAsset> {
public:
    static void Describe(TypeBuilder<BoostCoreFrameAssetArchive>& type);

    /// A frame asset of the archive's bundle, by its name.
    Task<Ref<BoostCoreFrameAsset>> GetAsync(std::string assetName);
    template <class T>
    Task<AssetList<T>> GetAssetsWithSubAssetsAsync(std::string assetName)
    {
        return m_assetBundleManager->LoadAssetsWithSubAssetsAsync<T>(m_assetBundleName, std::move(assetName));
    }
    /// The frames in order; empty when the kind has no sheet, or its sheet holds no sprites.
    Task<AssetList<Sprite>> GetSpritesAsync(BoostCoreID id);

private:
    std::string m_assetBundleName;
    Ref<IAssetBundleManager> m_assetBundleManager;
};

/// Socket and boost-core icons, by restriction, kind and rarity.
class BoostCoreSlotIconAssetArchive final : public BundledAssetArchiveBase<BoostCoreSlotID, Sprite> {
public:
    static void Describe(TypeBuilder<BoostCoreSlotIconAssetArchive>& type) { type.NoMembers(); }

    using BundledAssetArchiveBase::GetAsync;
    Task<Ref<Sprite>> GetAsync(BoostCoreSlotID::RestrictionType restriction, BoostCoreSlotID::ModItemType type,
                               BoostCoreSlotID::RarityType rarity)
    {
        return GetAsync(BoostCoreSlotID(restriction, type, rarity));
    }
    Task<Ref<Sprite>> GetAsync(BoostCoreSlotID::ModItemType type, BoostCoreSlotID::RarityType rarity)
    {
        return GetAsync(BoostCoreSlotID(type, rarity));
    }
    Task<Ref<Sprite>> GetAsync(BoostCoreSlotID::RestrictionType restriction)
    {
        return GetAsync(BoostCoreSlotID(restriction));
    }
};

/// The class badges of the boost cores.
class BoostCoreClassIconAssetArchive final : public BundledAssetArchiveBase<BoostCoreClass, Sprite> {
public:
    static void Describe(TypeBuilder<BoostCoreClassIconAssetArchive>& type) { type.NoMembers(); }
};

/// A mod item's icon, as its template names it, from one bundle.
class ModItemIconAssetArchive final : public GenericBundledAssetArchive<Sprite> {
public:
    static void Describe(TypeBuilder<ModItemIconAssetArchive>& type);

    explicit ModItemIconAssetArchive(std::string assetBundleName)
        : m_assetBundleName(std::move(assetBundleName))
    {
    }

    using GenericBundledAssetArchive::GetAsync;
    /// Empty for no item, or one whose template is unknown.
    Task<Ref<Sprite>> GetAsync(std::shared_ptr<const CharacterModItem> item);

private:
    Ref<ICharacterModItemTemplates> m_modItemTemplates;
    std::string m_assetBundleName;
};

/// A socket restriction's icon, as its template names it, from one bundle.
class ModItemSlotRestrictionIconAssetArchive final : public GenericBundledAssetArchive<Sprite> {
public:
    static void Describe(TypeBuilder<ModItemSlotRestrictionIconAssetArchive>& type);

    explicit ModItemSlotRestrictionIconAssetArchive(std::string assetBundleName)
        : m_assetBundleName(std::move(assetBundleName))
    {
    }

    using GenericBundledAssetArchive::GetAsync;
    /// Empty for a restriction without a template.
    Task<Ref<Sprite>> GetAsync(BoostCoreSlotID::RestrictionType restriction);

private:
    Ref<ICharacterModItemRestrictionTemplates> m_restrictionTemplates;
    std::string m_assetBundleName;
};

} // namespace Tavro
