/*
 * Fills a picker cell from an inventory record and switches its highlight on and off.
 * ConfigureCell writes the texts at once and starts the icon load, which ends separately in
 * LoadIcon. It also resets the highlight, so a cell that should be lit needs SetSelected(true)
 * after it, not before.
 */
#include "inventory/screens/InventoryModalItemCell.h"

#include "assets/archives/IconArchives.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

void InventoryModalItemCell::Describe(TypeBuilder<InventoryModalItemCell>& type)
{
    using Self = InventoryModalItemCell;
    type.Field<&Self::m_iconImage>()
        .Field<&Self::m_nameText>()
        .Field<&Self::m_descriptionText>()
        .Field<&Self::m_countText>()
        .Field<&Self::m_selectedObjects>()
        .Field<&Self::m_iconArchive>(Optional);
}

void InventoryModalItemCell::ConfigureCell(std::shared_ptr<IItemInventoryRecord> record)
{
    m_record = std::move(record);
    const ItemData data = m_record->ItemData();
    m_nameText->SetText(data.Name);
    m_descriptionText->SetText(data.Description());
    m_countText->SetText("x" + std::to_string(m_record->Amount()));
    // Without an archive no load starts, and the image keeps the sprite it already has.
    if (m_iconArchive) [[maybe_unused]]
        const auto loading = LoadIcon(Ref(this), data.Name);
    // A cell configured again for another record must not keep the highlight of the last one.
    SetSelected(false);
    if (GetSceneObject().IsActiveInHierarchy())
        Nerin::UIView::Relayout();
}

Task<void> InventoryModalItemCell::LoadIcon(Ref<InventoryModalItemCell> self, std::string name)
{
    // Name is a by-value parameter, so it lives in the coroutine's frame and outlasts
    // ConfigureCell's local data.
    const Ref<Sprite> sprite = co_await self->m_iconArchive->GetAsync(name);
    // The cell, its image or the sprite may be gone by the time the icon arrives.
    if (self && self->m_iconImage && sprite)
        self->m_iconImage->SetSprite(sprite);
}

void InventoryModalItemCell::SetSelected(bool isSelected)
{
    m_isSelected = isSelected;
    for (const Ref<SceneObject>& object : m_selectedObjects) {
        if (object)
            object->SetActive(isSelected);
    }
}

} // namespace Tavro
