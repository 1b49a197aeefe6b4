/*
 * Turns a boost core into an icon key of slot, type and rarity, then loads the icon in a
 * coroutine. The Prepare overloads differ in where the rarity comes from: a template lookup for a
 * bare item, or the details passed in. Input that lacks a template or an item leaves the view as
 * it was.
 */
#include "widgets/items/BoostCoreUIView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"

namespace Tavro {

void BoostCoreUIView::Describe(TypeBuilder<BoostCoreUIView>& type)
{
    type.Field<&BoostCoreUIView::m_iconImage>(Optional).Field<&BoostCoreUIView::m_iconArchive>(Optional).Inject(
        &BoostCoreUIView::m_modItemTemplates, Optional);
}

void BoostCoreUIView::Prepare(const CharacterModItem& item, Restriction currentSlot)
{
    const CharacterModItemTemplate* found =
        m_modItemTemplates ? m_modItemTemplates->TryGetTemplate(item.TemplateId) : nullptr;
    if (!found)
        return;
    m_itemTemplate = *found;
    // The lookup is needed for the rarity, which completes the key. The task is not awaited, so
    // Prepare returns before a pending icon arrives.
    [[maybe_unused]] const auto showing = ShowIcon(Ref(this), BoostCoreSlotID(currentSlot, item.Type, found->Rarity));
}

void BoostCoreUIView::Prepare(const CharacterModItem& item)
{
    Prepare(item, Restriction::CHARACTER_MOD_ITEM_SLOT_RESTRICTION_UNSET);
}

void BoostCoreUIView::Prepare(const CharacterModItemDetails& details)
{
    if (!details.Item)
        return;
    m_itemTemplate = details.Template;
    [[maybe_unused]] const auto showing =
        ShowIcon(Ref(this), BoostCoreSlotID(details.Item->Type, details.ItemRarity()));
}

Task<void> BoostCoreUIView::ShowIcon(Ref<BoostCoreUIView> self, BoostCoreSlotID id)
{
    // Checked before the first wait because the archive is used right away.
    if (!self->m_iconImage || !self->m_iconArchive)
        co_return;
    Ref<Sprite> sprite = co_await self->m_iconArchive->GetAsync(id);
    // The view may be destroyed while the icon loads, so self is tested after each wait before its
    // members are touched.
    if (!self)
        co_return;
    // A slot without an icon of its own shows the core as it looks in no slot.
    if (!sprite) {
        // The second key keeps type and rarity and drops the slot.
        sprite = co_await self->m_iconArchive->GetAsync(BoostCoreSlotID(id.Type, id.Rarity));
        if (!self)
            co_return;
    }
    if (self->m_iconImage)
        self->m_iconImage->SetOverrideSprite(sprite);
}

} // namespace Tavro
