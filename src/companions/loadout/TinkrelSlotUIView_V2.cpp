/*
 * Draws one companion slot and, in TinkrelSlotList, works out what such slots should show. Build
 * joins the robot's loadout, its combat deck and the companions' card details into view models,
 * and SetTinkrel draws one of them at the level that LevelOf finds. The view changes no loadout
 * itself: taps on its buttons go out through its events, three of them with m_index, and the
 * listener decides what happens. The tap handlers live from OnAwake to OnDestroy.
 */
#include "companions/loadout/TinkrelSlotUIView_V2.h"

#include "characters/api/templates/ICharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "inventory/api/IInventory.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "widgets/cards/CombatCardView.h"

namespace Tavro {

void TinkrelSlotUIView_V2::Describe(TypeBuilder<TinkrelSlotUIView_V2>& type)
{
    using Self = TinkrelSlotUIView_V2;
    type.Field<&Self::m_index>()
        .Field<&Self::m_unequipButton>(Optional)
        .Field<&Self::m_swappingButton>(Optional)
        .Field<&Self::m_socketButton>(Optional)
        .Field<&Self::m_infoButton>(Optional)
        .Field<&Self::m_upgradePrice>(Optional)
        .Field<&Self::m_slotRank>(Optional)
        .Field<&Self::m_combatCardView>(Optional)
        .Field<&Self::m_unselectedOverlay>(Optional)
        .Field<&Self::m_tooltipAnchor>(Optional)
        .Field<&Self::m_upgradeMaxLabel>();
}

void TinkrelSlotUIView_V2::OnAwake()
{
    Nerin::UIView::OnAwake();
    // The lambdas read m_index when the tap comes, not when they are added. Naming this as the
    // owner lets RemoveAllOf in OnDestroy drop them.
    if (m_socketButton)
        m_socketButton->OnTap() += {this, [this] { OnDidTapSocketUpgradeButton(m_index); }};
    if (m_infoButton)
        m_infoButton->OnTap() += {this, [this] { OnDidTapInfoButton(m_index); }};
    if (m_swappingButton)
        m_swappingButton->OnTap() += {this, [this] { OnDidTapSwappingButton(m_index); }};
    if (m_unequipButton)
        m_unequipButton->OnTap() += {this, [this] { OnDidTapUnequipButton(); }};
}

void TinkrelSlotUIView_V2::OnDestroy()
{
    for (const Ref<UIButton>& button : {m_socketButton, m_infoButton, m_swappingButton, m_unequipButton}) {
        if (button)
            button->OnTap().RemoveAllOf(*this);
    }
    Nerin::UIView::OnDestroy();
}

void TinkrelSlotUIView_V2::SetTinkrel(const CharacterLoadoutCombatCardSlotViewModel& viewModel, int32_t level)
{
    m_abilityData = viewModel;
    if (m_combatCardView)
        m_combatCardView->SetCard(viewModel.Card, level);
    const int32_t rank = viewModel.Slot.Level;
    const std::vector<int32_t>& costs = viewModel.Template.UpgradePointCosts;
    // The cost at index rank is the price of going from rank to rank + 1. With costs {5, 10, 20},
    // rank 1 shows 10, while rank 3 has no entry and shows the maximum label. The range is tested
    // before the vector is read.
    if (m_upgradePrice)
        m_upgradePrice->SetText(rank >= 0 && rank < std::ssize(costs) ? std::to_string(costs[size_t(rank)])
                                                                      : Localized(m_upgradeMaxLabel));
    if (m_slotRank)
        m_slotRank->SetText(std::to_string(rank));
}

void TinkrelSlotUIView_V2::SetTinkrelSelected(bool isSelected)
{
    if (!m_unselectedOverlay)
        return;
    // The overlay and the unequip button are opposites: only the selected slot offers its
    // companion for removal.
    m_unselectedOverlay->SetActive(!isSelected);
    if (m_unequipButton)
        m_unequipButton->GetSceneObject().SetActive(isSelected);
}

namespace TinkrelSlotList {

std::optional<Protos::Tinkrel::TinkrelV3Type> TinkrelIn(const CharacterLoadoutCombatCardSlot& slot)
{
    if (!slot.Replacement.EquippedTinkrel)
        return std::nullopt;
    return slot.Replacement.EquippedTinkrel->TinkrelType;
}

std::vector<CharacterLoadoutCombatCardSlotViewModel>
Build(const OrderedMap<Protos::Tinkrel::TinkrelV3Type, TinkrelCombatCardDetails>& details,
      const ICharacterLoadout& loadout, const CharacterLoadoutCombatDeckDetail& deck,
      const ICharacterLoadoutCombatCardSlotGameMasterTemplates& slotTemplates)
{
    std::vector<CharacterLoadoutCombatCardSlotViewModel> list;
    for (const CharacterLoadoutCombatCardSlot& slot : loadout.CombatCardSlots()) {
        const CharacterLoadoutCombatCardSlotTemplate* slotTemplate = slotTemplates.TryGetTemplate(slot.CombatCardSlot);
        // Slots left out here move the later ones up: if only the third and fourth slots allow a
        // replacement, they become entries 0 and 1. Callers must count positions in this list, not
        // in the loadout.
        if (!slotTemplate || !slotTemplate->IsReplacementEnabled)
            continue;
        const std::optional<Protos::Tinkrel::TinkrelV3Type> tinkrel = TinkrelIn(slot);
        // An equipped companion without card details falls through to the robot's own card, just
        // like an empty slot.
        if (const TinkrelCombatCardDetails* found = tinkrel ? details.TryGet(*tinkrel) : nullptr) {
            list.emplace_back(loadout.Character(), slot, found->CombatCard, std::nullopt, *slotTemplate);
            continue;
        }
        const CombatCard* current = deck.TryGetCombatCard(slot.CombatCardSlot);
        // The next card is reached through the current card's slot identity, so without a card or
        // an identity there is none, and an empty CombatCard takes its place below.
        const CombatCard* next = current && current->SlotIdentity()
                                     ? deck.TryGetCombatCard(current->SlotIdentity()->NextLevelSlot())
                                     : nullptr;
        list.emplace_back(loadout.Character(), slot, current ? *current : CombatCard(), next ? *next : CombatCard(),
                          *slotTemplate);
    }
    return list;
}

int32_t LevelOf(const CharacterLoadoutCombatCardSlotViewModel& entry, const IInventory& inventory)
{
    const std::optional<Protos::Tinkrel::TinkrelV3Type> tinkrel = TinkrelIn(entry.Slot);
    // An empty slot and a companion without an inventory record both end up at level 1.
    const std::optional<TinkrelInventoryRecord> record =
        tinkrel ? inventory.TryGetTinkrelRecord(*tinkrel) : std::nullopt;
    return record ? record->Level : 1;
}

} // namespace TinkrelSlotList

} // namespace Tavro
