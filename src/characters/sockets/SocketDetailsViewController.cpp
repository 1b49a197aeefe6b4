/*
 * Carries a slot through one upgrade and back to the screen. Prepare stores the slot and draws it,
 * a tap sends the request, and success reloads the loadouts, finds the same slot there, stores it
 * and draws it again. Subclasses supply the cost and the drawing through virtual methods. Both
 * paths set m_currentSlot before RefreshView, because the cost lookup and the button state read
 * it.
 */
#include "characters/sockets/SocketDetailsViewController.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/templates/ICharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "robots/loadout/LoadoutResults.h"
#include "store/api/IShopManager.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

void SocketDetailsViewController::Describe(TypeBuilder<SocketDetailsViewController>& type)
{
    using Self = SocketDetailsViewController;
    type.Field<&Self::m_slotRankID>(Optional)
        .Field<&Self::m_slotRankUpgradePromptID>(Optional)
        .Field<&Self::m_slotMaxRankID>(Optional)
        .Field<&Self::m_insufficientPointsID>(Optional)
        .Field<&Self::m_upgradeSocketButtonID>(Optional)
        .Field<&Self::m_upgradeCardButtonID>(Optional)
        .Field<&Self::m_insufficientSlotRankDescriptionStringID>(Optional)
        .Inject(&Self::m_cardSlotTemplates, Optional)
        .Inject(&Self::m_inventory);
}

void SocketDetailsViewController::Prepare(CharacterLoadoutCombatCardSlotViewModel cardSlotData,
                                          CharacterLoadoutCombatCardSlot slot)
{
    m_currentSlot = std::move(slot);
    m_cardSlotData = std::move(cardSlotData);
    // Must follow the move above, as the robot is taken from the stored model. The progress bar
    // and the rank lookups below depend on it.
    m_character = m_cardSlotData.Character;
    // Both conditions are needed: a replacement must exist and hold an equipped companion. This is
    // settled before RefreshView, which may choose its texts and costs by it.
    m_isTinkrelCard = m_currentSlot.Replacement.Exists && m_currentSlot.Replacement.EquippedTinkrel.has_value();
    SetOverrideIcons();
    InitializeProgressBar();
    RefreshView(m_currentSlot);
}

void SocketDetailsViewController::OnUpgradeDidTap()
{
    // Disabled before the request goes out, so that a second tap does not ask for the same rank
    // twice. The refresh after a successful upgrade sets the state anew.
    m_upgradeButton->SetDisabled(true);
    // The request names the rank to reach, not a step: a slot at level 2 asks for 3.
    m_characterLoadoutManager->UpgradeCombatCardSlot(m_character, m_currentSlot.CombatCardSlot, m_currentSlot.Level + 1,
                                                     {this, &SocketDetailsViewController::OnUpgraded});
}

void SocketDetailsViewController::OnUpgraded(const UnlockCharacterCombatCardSlotReplacementResult& result)
{
    if (result.DidSucceed())
        HandleSuccessfulUpgrade();
    else
        LogError("Upgrading mod item slot failed with status {0}", EnumName(result.Status));
}

void SocketDetailsViewController::HandleSuccessfulUpgrade()
{
    // The result of the reload is not examined; OnRefreshedAfterUpgrade relies on whether the
    // robot's loadout can be found.
    m_characterLoadoutManager->RefreshLoadouts(
        {this, [this](const RefreshLoadoutsResult&) { OnRefreshedAfterUpgrade(); }});
}

void SocketDetailsViewController::OnRefreshedAfterUpgrade()
{
    if (m_shopManager)
        m_shopManager->RefreshStore(true);
    ICharacterLoadoutManager::LoadoutPtr loadout;
    if (!m_characterLoadoutManager->TryGetCharacterLoadout(m_character, loadout))
        return;
    for (const CharacterLoadoutCombatCardSlot& slot : loadout->CombatCardSlots()) {
        if (slot.CombatCardSlot != m_currentSlot.CombatCardSlot)
            continue;
        // Stored before the redraw, so that the next tap asks for one rank above the new level.
        m_currentSlot = slot;
        RefreshView(slot);
        if (m_upgradeParticleSystem)
            m_upgradeParticleSystem->Play();
    }
}

SocketRankPrompt::Standing SocketDetailsViewController::StandingOf(const CharacterLoadoutCombatCardSlot& slot,
                                                                   int32_t balance) const
{
    // The present rank goes in as the index of the cost, which makes Cost the price of the rank
    // after it.
    return StandingAt(slot.Level, GetUpgradeCost(slot, slot.Level), balance);
}

const CharacterLoadoutCombatCardSlotTemplate* SocketDetailsViewController::SlotTemplate() const
{
    // Looks up the stored slot, not one passed in, and gives null when the optional templates are
    // not there.
    return m_cardSlotTemplates ? m_cardSlotTemplates->TryGetTemplate(m_currentSlot.CombatCardSlot) : nullptr;
}

} // namespace Tavro
