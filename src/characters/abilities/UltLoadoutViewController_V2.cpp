/*
 * Fills the ultimate's page from the robot's combat deck. ConfigureViews asks for the deck
 * details, and OnDeckDetails writes the card's name, description, icon and charge bar when they
 * arrive. Loadout and template signals lead back to ConfigureViews, so they refresh the page along
 * the same path as the first load.
 */
#include "characters/abilities/UltLoadoutViewController_V2.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/templates/ICharacterUltimateAbilityTemplates.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/SegmentedProgressBarUIView.h"
#include "widgets/cards/CombatCardIconImageView.h"

namespace Tavro {

void UltLoadoutViewController_V2::Describe(TypeBuilder<UltLoadoutViewController_V2>& type)
{
    using Self = UltLoadoutViewController_V2;
    // The views are optional and are null-checked before use. The string template manager is a
    // required injection, because ConfigureViews calls it without a check.
    type.Field<&Self::m_iconImageView>(Optional)
        .Field<&Self::m_ultIconColor>(Optional)
        .Field<&Self::m_ultIconProgressBar>(Optional)
        .Field<&Self::m_ultimateNameText>(Optional)
        .Field<&Self::m_ultimateDescriptionText>(Optional)
        .Inject(&Self::m_combatTemplates, Optional)
        .Inject(&Self::m_characterUltAbilityTemplates, Optional)
        .Inject(&Self::m_dynamicStringTemplateManager);
}

void UltLoadoutViewController_V2::ViewDidLoad()
{
    LoadoutViewController_V2::ViewDidLoad();
    m_loadoutManager->RefreshLoadouts({});
}

void UltLoadoutViewController_V2::ConfigureViews()
{
    LoadoutViewController_V2::ConfigureViews();
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // The loadout serves only as a gate here: without one for this robot no deck is requested, and
    // the page keeps what it shows.
    if (!m_loadoutManager->TryGetCharacterLoadout(m_character, loadout))
        return;
    m_dynamicStringTemplateManager->GetCharacterLoadoutCombatDeckDetails(
        m_character, true, {this, &UltLoadoutViewController_V2::OnDeckDetails});
}

void UltLoadoutViewController_V2::OnDeckDetails(const std::optional<CharacterLoadoutCombatDeckDetail>& deck)
{
    // A robot without an ultimate, or one whose card has no display, leaves the page as it is.
    if (!deck || deck->Character != m_character || !deck->UltimateCard)
        return;
    const CombatCard& card = *deck->UltimateCard;
    if (card.Display) {
        if (m_ultimateDescriptionText)
            m_ultimateDescriptionText->SetText(card.Display->BehaviorDescription());
        if (m_ultimateNameText)
            m_ultimateNameText->SetText(card.Display->NameID);
        if (m_iconImageView) {
            m_iconImageView->SetImage(*card.Display);
            m_iconImageView->SetColor(m_ultIconColor);
        }
    }
    if (m_ultIconProgressBar)
        m_ultIconProgressBar->Set(card.UltimateCooldownCost(), card.UltimateCooldownCost());
}

void UltLoadoutViewController_V2::OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal)
{
    // Updates for other robots are ignored, and so is any update that comes before the character
    // data is known.
    if (signal.Loadout && m_characterData && signal.Loadout->Character() == m_characterData->Character)
        ConfigureViews();
}

void UltLoadoutViewController_V2::OnSignalFired(
    const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal)
{
    // The data is replaced before the views are configured, since the loadout handler compares
    // later signals with it.
    m_characterData = signal.Template->GetContactCharacterData(m_character);
    ConfigureViews();
}

} // namespace Tavro
