/*
 * Fills the views that show a companion in a loadout or a list. Names come from the game's
 * templates, while portraits follow the level in the player's inventory record, so both portrait
 * views look up the record before they choose a key. TinkrelSlotUIView has no portrait; it sends
 * the unequip request for the character and record last given to Set.
 */
#include "companions/roster/TinkrelSlotViews.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/api/TinkrelTemplate.h"
#include "companions/art/TinkrelPortraitArchive.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/IInventory.h"
#include "robots/loadout/LoadoutResults.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void TinkrelSlotView::Describe(TypeBuilder<TinkrelSlotView>& type)
{
    type.Field<&TinkrelSlotView::m_nameTextView>()
        .Field<&TinkrelSlotView::m_iconImage>()
        .Inject(&TinkrelSlotView::m_tinkrelTemplates)
        .Inject(&TinkrelSlotView::m_inventory)
        .Inject(&TinkrelSlotView::m_portraitArchive, Optional);
}

void TinkrelSlotView::ConfigureView(const TinkrelSlot& slot)
{
    m_slot = slot;
    // A kind without a template leaves the text as it was.
    if (const TinkrelTemplate* tinkrel = m_tinkrelTemplates->TryGetTinkrel(slot.TinkrelType))
        m_nameTextView->SetText(tinkrel->Name);
    // The loadout names its companions by kind; the portrait is that of the kind's current level.
    Protos::Tinkrel::Tinkrel key = slot.Tinkrel;
    // Levels count from 1 and the template's list from 0, so a record at level 3 reads
    // GetLevel(2). Without a record or a matching level, the slot's own key stays in use.
    if (const auto data = m_inventory->GetTinkrelV3RecordTemplateData(slot.TinkrelType); data) {
        if (const auto* level = data->Template.GetLevel(data->Record.Level - 1))
            key = level->AssetKey;
    }
    ShowPortrait(this, key);
}

Task<> TinkrelSlotView::ShowPortrait(Ref<TinkrelSlotView> self, Protos::Tinkrel::Tinkrel tinkrel)
{
    // The archive is an optional injection; without it the icon keeps its present sprite.
    if (!self->m_portraitArchive)
        co_return;
    const Ref<Sprite> portrait = co_await self->m_portraitArchive->GetAsync(tinkrel);
    // The view may be gone once the load ends, and a missing portrait leaves the icon unchanged.
    if (self && portrait)
        self->m_iconImage->SetOverrideSprite(portrait);
}

void TinkrelSlotUIView::Describe(TypeBuilder<TinkrelSlotUIView>& type)
{
    type.Field<&TinkrelSlotUIView::m_nameTextView>()
        .Field<&TinkrelSlotUIView::m_unequipButton>()
        .Inject(&TinkrelSlotUIView::m_tinkrelTemplates)
        .Inject(&TinkrelSlotUIView::m_loadoutManager);
}

void TinkrelSlotUIView::OnAwake()
{
    Nerin::UIView::OnAwake();
    m_unequipButton->OnTap() += {this, &TinkrelSlotUIView::OnUnequipTapped};
}

void TinkrelSlotUIView::OnDestroy()
{
    // The button can be destroyed before this view, hence the test that OnAwake doesn't need.
    if (m_unequipButton)
        m_unequipButton->OnTap().RemoveAllOf(*this);
    Nerin::UIView::OnDestroy();
}

void TinkrelSlotUIView::Set(Protos::Common::Character character, const TinkrelInventoryRecord& record)
{
    m_character = character;
    m_tinkrelInventoryRecord = record;
    if (const TinkrelTemplate* tinkrel = m_tinkrelTemplates->TryGetTinkrel(record.TinkrelType))
        m_nameTextView->SetText(tinkrel->Name);
}

void TinkrelSlotUIView::OnUnequipTapped()
{
    // Disabled before the request goes out, so a second tap can't send another while the first is
    // pending. OnUnequipped enables it again only when the request didn't succeed.
    m_unequipButton->SetInteractable(false);
    m_loadoutManager->UnequipTinkrel(m_character, m_tinkrelInventoryRecord.TinkrelType,
                                     {this, &TinkrelSlotUIView::OnUnequipped});
}

void TinkrelSlotUIView::OnUnequipped(UnequipTinkrelStatus status)
{
    if (status != UnequipTinkrelStatus::Success)
        m_unequipButton->SetInteractable(true);
}

void TinkrelScrollerCellView::Describe(TypeBuilder<TinkrelScrollerCellView>& type)
{
    type.Field<&TinkrelScrollerCellView::m_nameTextView>()
        .Field<&TinkrelScrollerCellView::m_tinkrelImageView>()
        .Inject(&TinkrelScrollerCellView::m_inventory)
        .Inject(&TinkrelScrollerCellView::m_tinkrelsGMT, Optional);
}

void TinkrelScrollerCellView::Configure(const TinkrelTemplate& tinkrel)
{
    ScrollerCellViewBase::Configure(tinkrel);
    m_nameTextView->SetText(tinkrel.Name);
    // Stays unset when the player has no record of the kind or the template lacks its level; the
    // image view is still called and gets the unset key.
    Protos::Tinkrel::Tinkrel key = Protos::Tinkrel::Tinkrel::TINKREL_UNSET;
    if (const auto data = m_inventory->GetTinkrelV3RecordTemplateData(tinkrel.TinkrelType); data) {
        // The same step from a level to an index as in TinkrelSlotView: level 1 reads entry 0.
        if (const auto* level = data->Template.GetLevel(data->Record.Level - 1))
            key = level->AssetKey;
    }
    m_tinkrelImageView->SetImage(key);
}

} // namespace Tavro
