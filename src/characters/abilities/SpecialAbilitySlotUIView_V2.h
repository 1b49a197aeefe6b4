#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "engine/object/Event.h"
#include "ui/kit/UIView.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CombatCardView;
class IInventory;
class IPlayerProgressionManager;
class UIButton;

/// One special ability of a robot: its card at the slot's level and the price of the next level.
class SpecialAbilitySlotUIView_V2 final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<SpecialAbilitySlotUIView_V2>& type);

    void SetAbility(const CharacterLoadoutCombatCardSlotViewModel& data);
    /// Below the last level, while the player holds the pure Quorite it costs.
    static bool CanAfford(const CharacterLoadoutCombatCardSlotViewModel& data, const IInventory& inventory);
    /// While the slot's level stays below the rank that the robot's level supports.
    static bool RankAllows(const CharacterLoadoutCombatCardSlotViewModel& data,
                           const IPlayerProgressionManager& progression);

    Event<int> OnDidTapUpgradeButton;
    Event<int> OnDidTapInfoButton;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void RaiseUpgrade() { OnDidTapUpgradeButton(m_index); }
    void RaiseInfo() { OnDidTapInfoButton(m_index); }

    Ref<IInventory> m_inventory;
    Ref<IPlayerProgressionManager> m_progressionManager;
    int m_index = 0; ///< The view's place in its page's list.
    Ref<UIButton> m_upgradeButton;
    Ref<Nerin::UITextView> m_upgradeButtonText;
    Ref<UIButton> m_upgradeButtonCantAfford;
    Ref<Nerin::UITextView> m_upgradeButtonTextCantAfford;
    Ref<UIButton> m_infoButton;
    Ref<Nerin::UITextView> m_upgradePrice;
    Ref<Nerin::UITextView> m_upgradePriceCantAfford;
    Ref<CombatCardView> m_combatCardView;
    std::string m_upgradeLabel = "ID_LOADOUT_UPGRADE_LABEL";
    std::string m_upgradeMaxLabel = "ID_LOADOUT_UPGRADEMAX_LABEL";
    std::optional<CharacterLoadoutCombatCardSlotViewModel> m_abilityData;
};

} // namespace Tavro
