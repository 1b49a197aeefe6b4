/*
 * Declares the state and hooks that the concrete upgrade screens build on. Prepare is the way in:
 * it fills the protected state and then calls SetOverrideIcons and RefreshView, so an override can
 * count on the slot and the robot being set. The hooks do nothing by default, and a subclass
 * overrides those it needs.
 */
#pragma once

#include "characters/sockets/SocketDetailsViewControllerBase.h"
#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"
#include "widgets/items/ItemImageView.h"

namespace Tavro {

class ICharacterLoadoutCombatCardSlotGameMasterTemplates;
class IInventory;
struct UnlockCharacterCombatCardSlotReplacementResult;

/// The base of the screens that raise a combat-card slot by one rank, up to the rank that the robot's level supports.
class SocketDetailsViewController : public SocketDetailsViewControllerBase {
public:
    static void Describe(TypeBuilder<SocketDetailsViewController>& type);

    virtual void Prepare(CharacterLoadoutCombatCardSlotViewModel cardSlotData, CharacterLoadoutCombatCardSlot slot);

    const CharacterLoadoutCombatCardSlot& CurrentSlot() const { return m_currentSlot; }

protected:
    SocketDetailsViewController() = default;

    void OnUpgradeDidTap() override;
    // Called only after a request has succeeded; an override that skips this version also skips
    // the reload and the redraw.
    virtual void HandleSuccessfulUpgrade();
    virtual void ConfigureAvailableUpgradePoints() {}
    // With the default cost of 0 a balance of 0 is enough, and only the supported rank holds the
    // button back.
    virtual int32_t GetUpgradeCost(const CharacterLoadoutCombatCardSlot& /*slot*/, int32_t /*rank*/) const { return 0; }
    virtual void SetOverrideIcons() {}
    virtual void RefreshView(const CharacterLoadoutCombatCardSlot& /*slot*/) {}

    SocketRankPrompt::Standing StandingOf(const CharacterLoadoutCombatCardSlot& slot, int32_t balance) const;
    /// The template of the slot's kind, when there is one.
    const CharacterLoadoutCombatCardSlotTemplate* SlotTemplate() const;

    Ref<ICharacterLoadoutCombatCardSlotGameMasterTemplates> m_cardSlotTemplates;
    Ref<IInventory> m_inventory;

    // The slot as last read: set by Prepare, then replaced from the reloaded loadout after each
    // successful upgrade.
    CharacterLoadoutCombatCardSlot m_currentSlot;
    CharacterLoadoutCombatCardSlotViewModel m_cardSlotData;
    bool m_isTinkrelCard = false; ///< The slot holds a companion.

    // Filled with the slot's present rank.
    std::string m_slotRankID = "ID_TITLE_SLOT_RANK_REQUIREMENT_FORMATTER";
    // Filled with the rank that the upgrade leads to, so a slot at rank 2 shows 3.
    std::string m_slotRankUpgradePromptID = "ID_TITLE_TINKREL_UPGRADE_SLOT_PROMPT_FORMATTER";
    std::string m_slotMaxRankID = "ID_TITLE_UPGRADE_SLOT_PROMPT_MAX";
    std::string m_insufficientPointsID = "ID_TITLE_INSUFFICIENT_UPGRADE_POINTS";
    std::string m_upgradeSocketButtonID = "ID_TITLE_UPGRADE_SLOT";
    std::string m_upgradeCardButtonID = "ID_TITLE_UPGRADE_CARD";
    // Takes two values in this order: the level needed, then the rank it opens.
    std::string m_insufficientSlotRankDescriptionStringID = "ID_TITLE_BOOST_CORD_INSUFFICIENT_RANK_FORMATTER";

private:
    void OnUpgraded(const UnlockCharacterCombatCardSlotReplacementResult& result);
    void OnRefreshedAfterUpgrade();
};

} // namespace Tavro
