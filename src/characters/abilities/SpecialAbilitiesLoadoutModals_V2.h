#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "ui/screens/UIViewController.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICharacterLoadoutManager;
class IInventory;
class IPlayerProgressionManager;
class UIButton;
struct UnlockCharacterCombatCardSlotReplacementResult;

/// Offers a special ability's next level: what it does now and after, and its price in pure Quorite.
class SpecialAbilitiesLoadoutUpgradeModelViewController_V2 final : public UIViewController {
public:
    static void Describe(TypeBuilder<SpecialAbilitiesLoadoutUpgradeModelViewController_V2>& type);

    void Prepare(Protos::Common::Character character, std::optional<CharacterLoadoutCombatCardSlotViewModel> data);
    void HandleSuccessfulUpgrade() { Dismiss(); }
    /// Below the rank that the robot's level supports and the last level, while the player can pay.
    bool CanUpgrade() const;

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnUpgradeTapped();
    void OnUpgraded(const UnlockCharacterCombatCardSlotReplacementResult& result);

    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;
    Ref<IInventory> m_inventory;
    Ref<Nerin::UITextView> m_abilityName;
    Ref<Nerin::UITextView> m_beforeDescriptionText;
    Ref<Nerin::UITextView> m_afterDescriptionText;
    Ref<UIButton> m_upgradeButton;
    Ref<SceneObject> m_upgradeButtonDisabled;
    Ref<Nerin::UITextView> m_upgradeCost;
    std::optional<CharacterLoadoutCombatCardSlotViewModel> m_specialAbilityData;
    Protos::Common::Character m_character{};
};

/// What a special ability does.
class SpecialAbilitiesLoadoutDetailsModelViewController_V2 final : public UIViewController {
public:
    static void Describe(TypeBuilder<SpecialAbilitiesLoadoutDetailsModelViewController_V2>& type);

    void Prepare(Protos::Common::Character character, std::optional<CharacterLoadoutCombatCardSlotViewModel> data);

private:
    void ConfigureViews() override;

    Ref<Nerin::UITextView> m_abilityNameText;
    Ref<Nerin::UITextView> m_abilityDescriptionText;
    std::optional<CharacterLoadoutCombatCardSlotViewModel> m_specialAbilityData;
};

} // namespace Tavro
