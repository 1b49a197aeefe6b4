/*
 * Declares the header that shows a combat-card slot's rank on top of the shared SocketRankHeader.
 * Initialize must run before RefreshHeader has a slot to show; the private overrides supply the
 * parts that differ for card slots, namely which screen to open and how to read the slot again.
 */
#pragma once

#include "characters/sockets/SocketRankHeader.h"
#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

namespace Tavro {

/// The rank of a combat-card slot above its details, with what the next rank needs and a button to the socket's
/// upgrade screen.
class CardSocketRankHeader final : public SocketRankHeader {
public:
    static void Describe(TypeBuilder<CardSocketRankHeader>& type);

    void Initialize(const CharacterLoadoutCombatCardSlotViewModel& viewModel);
    void RefreshHeader() override;

    const CharacterLoadoutCombatCardSlot& CurrentSlot() const { return m_currentSlot; }

private:
    void OnUpgradeDidTap() override;
    bool IsOwnSocketScreen(const ViewControllerWillUnloadSignal& signal) const override;
    void OnRefreshedAfterSocketScreen() override;

    // The newest known state of the slot. m_cardSlotData.Slot stays as Initialize received it, so
    // read the level from here.
    CharacterLoadoutCombatCardSlot m_currentSlot;
    bool m_isTinkrelCard = false;
    CharacterLoadoutCombatCardSlotViewModel m_cardSlotData;

    // These keys are defaults for optional template fields. They come in pairs, one for
    // replaceable slots and one for special-ability slots, chosen by m_isTinkrelCard.
    std::string m_slotRankRequirementID = "ID_TITLE_SLOT_RANK_REQUIREMENT_FORMATTER";
    std::string m_slotRankDescriptionStringID = "ID_TITLE_TINKREL_RANK_REQUIREMENT_FORMATTER";
    std::string m_specialAbilityCardID = "ID_TITLE_SPECIAL_ABILITY_CARD";
    std::string m_insufficientSocketRankDescriptionStringID = "ID_TITLE_BOOST_CORD_INSUFFICIENT_RANK_FORMATTER";
    std::string m_insufficientCardSlotRankDescriptionStringID = "ID_TITLE_CARD_UPGRADE_INSUFFICIENT_RANK_FORMATTER";
    std::string m_maxSocketID = "ID_TITLE_UPGRADE_SLOT_PROMPT_MAX";
    std::string m_maxCardID = "ID_TITLE_UPGRADE_CARD_SLOT_PROMPT_MAX";
    std::string m_socketSlotTitleID = "ID_TITLE_UPGRADE_SLOT";
    std::string m_cardSlotTitleID = "ID_TITLE_UPGRADE_CARD";
};

} // namespace Tavro
