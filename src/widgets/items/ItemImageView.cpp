/*
 * Adds two ways to choose a picture to the inherited ones: an item type is translated into its
 * template's name, and a resource's icon is taken directly from its archive.
 */
#include "widgets/items/ItemImageView.h"

#include "inventory/api/items/IItemGameMasterTemplates.h"

namespace Tavro {

void ResourceDrawerIconAssetArchive::Describe(TypeBuilder<ResourceDrawerIconAssetArchive>& type)
{
    type.NoMembers();
}

void ItemImageView::Describe(TypeBuilder<ItemImageView>& type)
{
    type.Inject(&ItemImageView::m_itemTemplates, Optional)
        .Inject(&ItemImageView::m_resourceDrawerIconArchive, Optional);
}

void ItemImageView::SetImage(Protos::Item::ItemType itemType)
{
    // The name selects the inherited overload for string keys.
    if (const ItemData* data = m_itemTemplates ? m_itemTemplates->TryGetItem(itemType) : nullptr)
        SetImage(data->Name);
}

void ItemImageView::SetImage(ResourceDrawerItemType resourceType)
{
    if (!m_resourceDrawerIconArchive)
        return;
    // The lookup can find nothing or yield a null sprite, and both keep the present picture.
    if (const auto sprite = m_resourceDrawerIconArchive->TryGet(resourceType); sprite && *sprite)
        AsyncImageView::SetImage(*sprite);
}

} // namespace Tavro
