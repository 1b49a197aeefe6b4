/*
 * Draws one combat-card slot: its name and ability text, its card, and for unlocked replaceable
 * slots the socket with its rank. ConfigureData is the entry point and may be called again on the
 * same view with new data. Most widgets are optional in the template, so each part is skipped when
 * its widget is absent.
 */
#include "characters/cardslots/CharacterLoadoutCombatCardSlotView.h"

#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/api/TinkrelTemplate.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "ui/kit/UITextView.h"
#include "widgets/cards/CombatCardView.h"
#include "widgets/help/HelpModal.h"

namespace Tavro {

void CharacterLoadoutCombatCardSlotView::Describe(TypeBuilder<CharacterLoadoutCombatCardSlotView>& type)
{
    using Self = CharacterLoadoutCombatCardSlotView;
    type.Field<&Self::m_helpModal>(Optional)
        .Field<&Self::m_cardSlotNameTextView>(Optional)
        .Field<&Self::m_cardSlotAbilityTextView>(Optional)
        .Field<&Self::m_cardView>(Optional)
        .Field<&Self::m_socketObject>(Optional)
        .Field<&Self::m_cardParentTransform>()
        .Field<&Self::m_baseTinkrelCardScale>(Optional)
        .Field<&Self::m_rankText>()
        .Field<&Self::m_equipText>()
        .Inject(&Self::m_tinkrelTemplates, Optional)
        .Inject(&Self::m_inventory, Optional);
}

void CharacterLoadoutCombatCardSlotView::ConfigureData(const CharacterLoadoutCombatCardSlotViewModel& viewModel)
{
    ShowNames(viewModel);
    ShowSocket(viewModel);
    if (m_helpModal)
        m_helpModal->SetModalType(viewModel.Template.IsReplacementEnabled ? InfoModalType::TinkrelLoadout
                                                                          : InfoModalType::SpecialAbilityLoadout);
    if (m_cardView)
        m_cardView->SetCard(viewModel.Card);
    // Kept so that the view knows which slot it was last configured for.
    m_slotType = viewModel.Slot.CombatCardSlot;
}

void CharacterLoadoutCombatCardSlotView::ShowNames(const CharacterLoadoutCombatCardSlotViewModel& viewModel)
{
    const auto& replacement = viewModel.Slot.Replacement;
    const auto& display = viewModel.Card.Display;
    // An unlocked slot with a companion is titled after the companion, not after the card. If the
    // templates are absent or do not know the type, the slot's enum name stands in.
    if (replacement.EquippedTinkrel && viewModel.Slot.IsReplacementUnlocked) {
        const TinkrelTemplate* tinkrel =
            m_tinkrelTemplates ? m_tinkrelTemplates->TryGetTinkrel(replacement.EquippedTinkrel->TinkrelType) : nullptr;
        if (m_cardSlotNameTextView)
            m_cardSlotNameTextView->SetText(tinkrel ? tinkrel->Name : EnumName(viewModel.Slot.CombatCardSlot));
    } else if (m_cardSlotNameTextView && display) {
        m_cardSlotNameTextView->SetText(display->NameID);
    }
    // A card without a display leaves the texts as they were.
    if (m_cardSlotAbilityTextView && display)
        m_cardSlotAbilityTextView->SetText(display->BehaviorDescription());
}

void CharacterLoadoutCombatCardSlotView::ShowSocket(const CharacterLoadoutCombatCardSlotViewModel& viewModel)
{
    // Returns before touching anything below, so for a slot that is not unlocked the rank, the
    // equip text and the card's scale stay as they are.
    if (!m_socketObject || !viewModel.Slot.IsReplacementUnlocked)
        return;
    m_socketObject->SetActive(true);
    // The level is the text's only argument: a slot at level 2 passes "2".
    m_rankText->SetText(Localized(SLOT_RANK_ID, {std::to_string(viewModel.Slot.Level)}));
    if (viewModel.Slot.Replacement.EquippedTinkrel) {
        // Full size has to be set explicitly, because the same view may have been shrunk earlier
        // while its slot was empty.
        m_cardParentTransform->SetLocalScale(Vector3(1, 1, 1));
        m_equipText->GetSceneObject().SetActive(false);
        return;
    }
    m_equipText->GetSceneObject().SetActive(true);
    m_equipText->SetText(Localized(EQUIP_TINKREL_ID));
    // An empty slot shows its card at the template's base scale, the same on all three axes,
    // beside the prompt to equip.
    m_cardParentTransform->SetLocalScale(
        Vector3(m_baseTinkrelCardScale, m_baseTinkrelCardScale, m_baseTinkrelCardScale));
}

} // namespace Tavro
