/*
 * Fills two modals about a special ability, one that offers its next level and one that describes
 * it. Prepare hands over the data, ConfigureViews turns it into texts and button states, and
 * without usable data both leave their views alone. In the upgrade modal a tap sends the request
 * to the loadout manager, whose result comes back to OnUpgraded and closes the modal on success.
 */
#include "characters/abilities/SpecialAbilitiesLoadoutModals_V2.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/abilities/SpecialAbilitySlotUIView_V2.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "robots/loadout/LoadoutResults.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void SpecialAbilitiesLoadoutUpgradeModelViewController_V2::Describe(
    TypeBuilder<SpecialAbilitiesLoadoutUpgradeModelViewController_V2>& type)
{
    using Self = SpecialAbilitiesLoadoutUpgradeModelViewController_V2;
    // None of these fields is marked Optional, and the methods below use them without a null
    // check.
    type.Field<&Self::m_abilityName>()
        .Field<&Self::m_beforeDescriptionText>()
        .Field<&Self::m_afterDescriptionText>()
        .Field<&Self::m_upgradeButton>()
        .Field<&Self::m_upgradeButtonDisabled>()
        .Field<&Self::m_upgradeCost>()
        .Inject(&Self::m_progressionManager)
        .Inject(&Self::m_characterLoadoutManager)
        .Inject(&Self::m_inventory);
}

// Has to run before ConfigureViews, which does nothing while the data is empty. The data is held
// by value, so the modal does not depend on the page's list.
void SpecialAbilitiesLoadoutUpgradeModelViewController_V2::Prepare(
    Protos::Common::Character character, std::optional<CharacterLoadoutCombatCardSlotViewModel> data)
{
    m_character = character;
    m_specialAbilityData = std::move(data);
}

void SpecialAbilitiesLoadoutUpgradeModelViewController_V2::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_upgradeButton->OnTap() += {this, &SpecialAbilitiesLoadoutUpgradeModelViewController_V2::OnUpgradeTapped};
}

void SpecialAbilitiesLoadoutUpgradeModelViewController_V2::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // Undoes the subscription made in ViewWillLoad, so that a view loaded again does not handle
    // one tap twice.
    m_upgradeButton->OnTap().RemoveAllOf(*this);
}

bool SpecialAbilitiesLoadoutUpgradeModelViewController_V2::CanUpgrade() const
{
    // Without data there is no slot to check, and both checks below read from it.
    if (!m_specialAbilityData)
        return false;
    // Any supported rank would offer a slot a rank above what the robot's level allows, which the server refuses
    // (ERROR_CHARACTER_RANK_TOO_LOW): the slot's level must stay below the supported rank.
    return SpecialAbilitySlotUIView_V2::RankAllows(*m_specialAbilityData, *m_progressionManager)
           && SpecialAbilitySlotUIView_V2::CanAfford(*m_specialAbilityData, *m_inventory);
}

void SpecialAbilitiesLoadoutUpgradeModelViewController_V2::ConfigureViews()
{
    const auto& data = m_specialAbilityData;
    // The comparison needs both sides. An ability with no next card or no display for it, as at
    // its last level, leaves the texts and buttons as they are.
    if (!data || !data->Card.Display || !data->NextLevelCard || !data->NextLevelCard->Display)
        return;
    m_upgradeCost->SetText(data->UpgradePriceLabel());
    m_beforeDescriptionText->SetText(data->Card.Display->BehaviorDescription());
    m_afterDescriptionText->SetText(data->NextLevelCard->Display->BehaviorDescription());
    m_abilityName->SetText(data->Card.Display->NameID);
    // Asked once and used for both objects, so that exactly one of the enabled and disabled
    // buttons is active.
    const bool canUpgrade = CanUpgrade();
    m_upgradeButton->GetSceneObject().SetActive(canUpgrade);
    m_upgradeButtonDisabled->SetActive(!canUpgrade);
}

void SpecialAbilitiesLoadoutUpgradeModelViewController_V2::OnUpgradeTapped()
{
    if (!m_specialAbilityData)
        return;
    const CharacterLoadoutCombatCardSlot& slot = m_specialAbilityData->Slot;
    // Names the level to reach, not the number of steps: a slot at level 2 asks for 3.
    m_characterLoadoutManager->UpgradeCombatCardSlot(
        m_character, slot.CombatCardSlot, slot.Level + 1,
        {this, &SpecialAbilitiesLoadoutUpgradeModelViewController_V2::OnUpgraded});
}

void SpecialAbilitiesLoadoutUpgradeModelViewController_V2::OnUpgraded(
    const UnlockCharacterCombatCardSlotReplacementResult& result)
{
    // A failure is logged and the modal stays open, still holding its data.
    if (result.DidSucceed()) {
        HandleSuccessfulUpgrade();
        return;
    }
    LogError("Upgrading mod item slot failed with status {0}", EnumName(result.Status));
}

void SpecialAbilitiesLoadoutDetailsModelViewController_V2::Describe(
    TypeBuilder<SpecialAbilitiesLoadoutDetailsModelViewController_V2>& type)
{
    using Self = SpecialAbilitiesLoadoutDetailsModelViewController_V2;
    // Both texts may be missing from a layout, hence the null checks in ConfigureViews.
    type.Field<&Self::m_abilityNameText>(Optional).Field<&Self::m_abilityDescriptionText>(Optional);
}

// The character is not needed to describe an ability; the parameter lets both modals be prepared
// with the same arguments.
void SpecialAbilitiesLoadoutDetailsModelViewController_V2::Prepare(
    Protos::Common::Character, std::optional<CharacterLoadoutCombatCardSlotViewModel> data)
{
    m_specialAbilityData = std::move(data);
}

void SpecialAbilitiesLoadoutDetailsModelViewController_V2::ConfigureViews()
{
    // An empty card has no display, so a slot whose card was not found ends here.
    if (!m_specialAbilityData || !m_specialAbilityData->Card.Display)
        return;
    const CombatCardDisplay& display = *m_specialAbilityData->Card.Display;
    if (m_abilityDescriptionText)
        m_abilityDescriptionText->SetText(display.BehaviorDescription());
    if (m_abilityNameText)
        m_abilityNameText->SetText(display.NameID);
}

} // namespace Tavro
