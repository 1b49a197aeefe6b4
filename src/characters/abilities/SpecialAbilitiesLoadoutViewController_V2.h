/*
 * Listens for two signals, a loadout update and a contact template update, and keeps the slots'
 * view models in one list that callers can read but not change. Deck details arrive through
 * OnDeckDetails, while BuildSpecialAbilitiesData needs the loadout and the deck together. The two
 * handlers that take an index match the tap events of the slot views, which send their own place
 * in the page's list.
 */
#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"
#include "widgets/loadout/LoadoutViewController_V2.h"

namespace Tavro {

class ICharacterLoadout;
class ICharacterLoadoutCombatCardSlotGameMasterTemplates;
class ICharacterUltimateAbilityTemplates;
class ICombatGameMasterTemplates;
class IDynamicStringTemplateManager;
class SpecialAbilitySlotUIView_V2;

/// The page of a robot's special abilities: each special-ability slot's card with the price of its next level, and
/// ways to its upgrade and to what it does.
class SpecialAbilitiesLoadoutViewController_V2 final
    : public LoadoutViewController_V2,
      public ISignalListener<CharacterLoadoutDidUpdateSignal>,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>> {
public:
    static void Describe(TypeBuilder<SpecialAbilitiesLoadoutViewController_V2>& type);

    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal) override;

    // The reference points into the page's own list, so a caller that needs the entries beyond the
    // next rebuild or the page's lifetime has to copy them.
    const std::vector<CharacterLoadoutCombatCardSlotViewModel>& SpecialAbilitiesData() const
    {
        return m_specialAbilitiesData;
    }

private:
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

    // The optional can be empty, so a request may be answered without a deck.
    void OnDeckDetails(const std::optional<CharacterLoadoutCombatDeckDetail>& deck);
    void BuildSpecialAbilitiesData(const ICharacterLoadout& loadout, const CharacterLoadoutCombatDeckDetail& deck);
    // The index comes from a slot view's tap event and is zero unless the view was given another.
    void UpgradeSpecialAbility(int index);
    void OpenSpecialAbilityDetails(int index);

    std::vector<Ref<SpecialAbilitySlotUIView_V2>> m_specialAbilities;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<ICharacterUltimateAbilityTemplates> m_characterUltAbilityTemplates;
    Ref<IDynamicStringTemplateManager> m_dynamicStringTemplateManager;
    Ref<ICharacterLoadoutCombatCardSlotGameMasterTemplates> m_combatCardSlotGameMasterTemplates;
    std::vector<CharacterLoadoutCombatCardSlotViewModel> m_specialAbilitiesData;
};

} // namespace Tavro
