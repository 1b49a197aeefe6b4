/*
 * Declares a page that redraws itself on loadout and contact template updates. The lifecycle
 * overrides and OnDeckDetails are private, so outside code reaches the page through its signals
 * and the base class rather than by calling it to refresh.
 */
#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "engine/math/Color.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"
#include "widgets/loadout/LoadoutViewController_V2.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CombatCardIconImageView;
class ICharacterUltimateAbilityTemplates;
class ICombatGameMasterTemplates;
class IDynamicStringTemplateManager;
class SegmentedProgressBarUIView;

/// The page of a robot's ultimate: its card's name and what it does, with a bar of one segment per turn it takes to
/// charge.
class UltLoadoutViewController_V2 final
    : public LoadoutViewController_V2,
      public ISignalListener<CharacterLoadoutDidUpdateSignal>,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>> {
public:
    static void Describe(TypeBuilder<UltLoadoutViewController_V2>& type);

    // Reacts only to the loadout of the robot on the page.
    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;
    // Fetches the robot's contact data anew from the signal's template, then refreshes the page.
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal) override;

private:
    void ViewDidLoad() override;
    void ConfigureViews() override;
    // Leaves the page untouched when the deck is empty, belongs to another robot or has no
    // ultimate card.
    void OnDeckDetails(const std::optional<CharacterLoadoutCombatDeckDetail>& deck);

    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<ICharacterUltimateAbilityTemplates> m_characterUltAbilityTemplates;
    Ref<IDynamicStringTemplateManager> m_dynamicStringTemplateManager;
    Ref<CombatCardIconImageView> m_iconImageView;
    Ref<SegmentedProgressBarUIView> m_ultIconProgressBar;
    Ref<Nerin::UITextView> m_ultimateNameText;
    Ref<Nerin::UITextView> m_ultimateDescriptionText;
    // Applied right after the icon's image is set, and white unless the described field gives
    // another colour.
    Color m_ultIconColor = Color::White();
};

} // namespace Tavro
