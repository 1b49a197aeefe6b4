/*
 * Shows the special abilities of one robot and opens the upgrade and details modals for them.
 * ConfigureViews asks for the robot's deck, OnDeckDetails joins the answer with the loadout into
 * m_specialAbilitiesData, and the slot views are filled from that list by position. A tap comes
 * back as an index into the same list. A loadout update for this robot starts the round again.
 */
#include "characters/abilities/SpecialAbilitiesLoadoutViewController_V2.h"

#include "characters/abilities/SpecialAbilitiesLoadoutModals_V2.h"
#include "characters/abilities/SpecialAbilitySlotUIView_V2.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/templates/ICharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "characters/api/templates/ICharacterUltimateAbilityTemplates.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void SpecialAbilitiesLoadoutViewController_V2::Describe(TypeBuilder<SpecialAbilitiesLoadoutViewController_V2>& type)
{
    using Self = SpecialAbilitiesLoadoutViewController_V2;
    // The card slot templates may be absent; no slot then counts as a special ability and the list
    // stays empty.
    type.Field<&Self::m_specialAbilities>()
        .Inject(&Self::m_combatTemplates, Optional)
        .Inject(&Self::m_characterUltAbilityTemplates, Optional)
        .Inject(&Self::m_dynamicStringTemplateManager)
        .Inject(&Self::m_combatCardSlotGameMasterTemplates, Optional);
}

void SpecialAbilitiesLoadoutViewController_V2::ViewWillLoad()
{
    LoadoutViewController_V2::ViewWillLoad();
    for (const Ref<SpecialAbilitySlotUIView_V2>& view : m_specialAbilities) {
        // The authored list may have gaps. They are skipped, not removed, so the positions of the
        // other views stay the same.
        if (!view)
            continue;
        view->OnDidTapUpgradeButton += {this, &SpecialAbilitiesLoadoutViewController_V2::UpgradeSpecialAbility};
        view->OnDidTapInfoButton += {this, &SpecialAbilitiesLoadoutViewController_V2::OpenSpecialAbilityDetails};
    }
}

void SpecialAbilitiesLoadoutViewController_V2::ViewDidLoad()
{
    LoadoutViewController_V2::ViewDidLoad();
    m_loadoutManager->RefreshLoadouts({});
}

void SpecialAbilitiesLoadoutViewController_V2::ViewWillUnload()
{
    // Mirrors ViewWillLoad in reverse: the handlers go first, then the base class unloads.
    for (const Ref<SpecialAbilitySlotUIView_V2>& view : m_specialAbilities) {
        if (!view)
            continue;
        view->OnDidTapUpgradeButton.RemoveAllOf(*this);
        view->OnDidTapInfoButton.RemoveAllOf(*this);
    }
    LoadoutViewController_V2::ViewWillUnload();
}

void SpecialAbilitiesLoadoutViewController_V2::ConfigureViews()
{
    LoadoutViewController_V2::ConfigureViews();
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // Only checks that a loadout exists. OnDeckDetails fetches it again, since the deck may arrive
    // after the loadout has changed.
    if (!m_loadoutManager->TryGetCharacterLoadout(m_character, loadout))
        return;
    m_dynamicStringTemplateManager->GetCharacterLoadoutCombatDeckDetails(
        m_character, true, {this, &SpecialAbilitiesLoadoutViewController_V2::OnDeckDetails});
}

void SpecialAbilitiesLoadoutViewController_V2::OnDeckDetails(
    const std::optional<CharacterLoadoutCombatDeckDetail>& deck)
{
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // The cache answers for one robot at a time; another's deck is not this page's.
    if (!deck || deck->Character != m_character || !m_loadoutManager->TryGetCharacterLoadout(m_character, loadout))
        return;
    BuildSpecialAbilitiesData(*loadout, *deck);
    // Stops at the shorter list: with three abilities and two views, the third ability is not
    // shown.
    for (size_t i = 0; i < m_specialAbilitiesData.size() && i < m_specialAbilities.size(); ++i) {
        if (m_specialAbilities[i])
            m_specialAbilities[i]->SetAbility(m_specialAbilitiesData[i]);
    }
}

void SpecialAbilitiesLoadoutViewController_V2::BuildSpecialAbilitiesData(const ICharacterLoadout& loadout,
                                                                         const CharacterLoadoutCombatDeckDetail& deck)
{
    // Rebuilt from nothing for each deck, so repeated updates do not add the same abilities twice.
    m_specialAbilitiesData.clear();
    for (const CharacterLoadoutCombatCardSlot& slot : loadout.CombatCardSlots()) {
        const CharacterLoadoutCombatCardSlotTemplate* slotTemplate =
            m_combatCardSlotGameMasterTemplates
                ? m_combatCardSlotGameMasterTemplates->TryGetTemplate(slot.CombatCardSlot)
                : nullptr;
        // A slot without a template cannot be told to be a special ability, so it is left out like
        // an ordinary one.
        if (!slotTemplate || !slotTemplate->IsSpecialAbility())
            continue;
        const CombatCard* current = deck.TryGetCombatCard(slot.CombatCardSlot);
        // The next level is a card of its own in the same deck, found through the slot identity of
        // the current card. With no current card there is nothing to start from, and next is null
        // as well.
        const CombatCard* next = current ? deck.TryGetCombatCard(current->SlotIdentity()->NextLevelSlot()) : nullptr;
        // A card that was not found is passed as an empty one, so the slot keeps its place in the
        // list; the modals check for a display before they show anything.
        m_specialAbilitiesData.emplace_back(m_character, slot, current ? *current : CombatCard(),
                                            next ? *next : CombatCard(), *slotTemplate);
    }
}

void SpecialAbilitiesLoadoutViewController_V2::UpgradeSpecialAbility(int index)
{
    // With three abilities, 0 to 2 are valid, while -1 and 3 are ignored. The list can also be
    // empty if a tap comes before the first deck. The signed size keeps the comparison right for
    // negative numbers.
    if (index < 0 || index >= std::ssize(m_specialAbilitiesData))
        return;
    // The callback captures copies of the character and the entry, because a new deck clears the
    // list and would leave a reference to the entry dangling.
    Present<SpecialAbilitiesLoadoutUpgradeModelViewController_V2>(
        true,
        {this, [character = m_character, data = m_specialAbilitiesData[size_t(index)]](
                   SpecialAbilitiesLoadoutUpgradeModelViewController_V2& modal) { modal.Prepare(character, data); }});
}

void SpecialAbilitiesLoadoutViewController_V2::OpenSpecialAbilityDetails(int index)
{
    if (index < 0 || index >= std::ssize(m_specialAbilitiesData))
        return;
    // Copies are captured here for the same reason as in UpgradeSpecialAbility.
    Present<SpecialAbilitiesLoadoutDetailsModelViewController_V2>(
        true,
        {this, [character = m_character, data = m_specialAbilitiesData[size_t(index)]](
                   SpecialAbilitiesLoadoutDetailsModelViewController_V2& modal) { modal.Prepare(character, data); }});
}

void SpecialAbilitiesLoadoutViewController_V2::OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal)
{
    // Updates without a loadout, or for another robot, are ignored, and so are those that come
    // before the character data is known.
    if (signal.Loadout && m_characterData && signal.Loadout->Character() == m_characterData->Character)
        ConfigureViews();
}

void SpecialAbilitiesLoadoutViewController_V2::OnSignalFired(
    const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal)
{
    // Looked up again after each template update, so that the check on loadout signals uses the
    // current data.
    m_characterData = signal.Template->GetContactCharacterData(m_character);
}

} // namespace Tavro
