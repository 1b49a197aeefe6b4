#pragma once

#include "assets/archives/AssetArchiveBase.h"
#include "assets/archives/IconArchives.h"
#include "assets/views/AsyncImageViewBase.h"
#include "engine/graphics/Sprite.h"

namespace Tavro {

class IItemGameMasterTemplates;

/// The counters of the resource drawer, and the resources that stand beside them.
enum class ResourceDrawerItemType : int32_t {
    None = 0,
    Quorite = 1,
    Filament = 2,
    XP = 3,
    Inventory = 4,
    Rereviv = 5,
    RaidPass = 6
};

/// The resource drawer's icons, held by the archive itself.
class ResourceDrawerIconAssetArchive final : public AssetArchiveBase<ResourceDrawerItemType, Sprite> {
public:
    static void Describe(TypeBuilder<ResourceDrawerIconAssetArchive>& type);
};

/// Shows the icon of an item, by its template's name, of a shop currency, of a relic unlocker or of a resource.
class ItemImageView final
    : public AsyncImageViewBase<InventoryItemIconAssetArchive, std::string, CurrencyIconAssetArchive,
                                Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency,
                                RelicUnlockerIconAssetArchive, Protos::Relic::RelicUnlockerType> {
public:
    static void Describe(TypeBuilder<ItemImageView>& type);

    using AsyncImageViewBase::SetImage;
    /// Nothing changes for a type without a template.
    void SetImage(Protos::Item::ItemType itemType);
    /// At once; nothing changes for a resource without an icon.
    void SetImage(ResourceDrawerItemType resourceType);
    /// Whether content gave this view the relic unlockers' icons.
    bool HasRelicUnlockerIcons() const { return bool(m_assetArchive3); }

private:
    Ref<IItemGameMasterTemplates> m_itemTemplates;
    Ref<ResourceDrawerIconAssetArchive> m_resourceDrawerIconArchive;
};

} // namespace Tavro
